import QtQuick
import Zor.Platform
import Zor.Ui

// A check box with its `text` beside it.
UICheckBox {
    id: check

    property string text
    property alias label: caption

    checkButton: box
    labelButton: words
    checkedIcon: "ui/check-box-on"
    unCheckIcon: "ui/check-box-off"
    implicitWidth: box.width + Theme.gap + caption.implicitWidth
    implicitHeight: 8 * Theme.gap

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: isChecked
    Accessible.onPressAction: box.Click()
    Accessible.onToggleAction: box.Click()

    UIButton {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 8 * Theme.gap
        height: width
        enabled: !check.isDisabled

        Picture {
            anchors.fill: parent
            anchors.margins: Theme.gap / 2
            scale: box.pressed || words.pressed ? 0.88 : box.hovered || words.hovered ? 1.08 : 1

            FocusRing {
                visible: box.activeFocus
                anchors.margins: -Theme.gap / 2
                around: 14
            }
        }
    }

    UIButton {
        id: words
        x: box.width
        width: parent.width - x
        height: parent.height
        enabled: box.enabled
        activeFocusOnTab: false

        Label {
            id: caption
            x: Theme.gap
            width: parent.width - x
            height: parent.height
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            text: check.text
            color: enabled ? Theme.ink : Theme.softInk
            Accessible.ignored: true
        }
    }
}
