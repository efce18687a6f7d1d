import QtQuick
import Zor.Ui

// A round button with an icon. Give it a `text` too: that is its name for a screen reader.
UIButton {
    id: button

    property alias color: look.color
    property alias icon: sign.name
    property real size: Theme.controlHeight

    implicitWidth: size
    implicitHeight: size + Theme.lip

    ButtonFace {
        id: look
        button: button
        radius: button.size / 2

        Icon {
            id: sign
            anchors.centerIn: parent
            size: button.size * 0.56
            color: look.textColor
        }
    }
}
