import QtQuick
import Zor.Ui

// A button with words and, if wanted, an icon before them. Theme.white makes the quiet kind.
UIButton {
    id: button

    property alias color: look.color
    property string icon
    property real fontSize: Theme.buttonSize
    readonly property alias label: caption
    readonly property real iconRoom: icon ? fontSize * 1.2 + 1.5 * Theme.gap : 0

    implicitWidth: Math.max(200, measure.advanceWidth + iconRoom + 8 * Theme.gap)
    implicitHeight: Theme.controlHeight + Theme.lip

    TextMetrics {
        id: measure
        text: caption.text
        font { family: Theme.titleFont; bold: true; pixelSize: button.fontSize }
    }

    ButtonFace {
        id: look
        button: button

        Icon {
            visible: button.icon !== ""
            name: button.icon
            size: button.fontSize * 1.2
            color: look.textColor
            x: (parent.width - caption.paintedWidth - button.iconRoom) / 2
            anchors.verticalCenter: parent.verticalCenter
        }

        Title {
            id: caption
            anchors.fill: parent
            anchors.leftMargin: 2 * Theme.gap + button.iconRoom
            anchors.rightMargin: 2 * Theme.gap
            shrink: true
            text: button.text
            fontSize: button.fontSize
            color: look.textColor
            Accessible.ignored: true
        }
    }
}
