import QtQuick
import Zor.Ui

// A select that looks like the text fields. `placeholder` shows while it has no entries.
UISelect {
    id: select

    property string placeholder
    // For a screen reader.
    property string name: placeholder
    property string icon
    property real fontSize: Theme.bodySize

    dropdown: list
    implicitWidth: 480
    implicitHeight: Theme.controlHeight

    Accessible.role: Accessible.ComboBox
    Accessible.name: name
    Accessible.description: text
    Accessible.onPressAction: Click()

    FieldFrame { focused: select.activeFocus }

    Icon {
        x: 2.5 * Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: select.icon
        size: 32
        color: select.activeFocus ? Theme.primary : Theme.softInk
    }

    Label {
        anchors.fill: parent
        anchors.leftMargin: (select.icon ? 8.5 : 3) * Theme.gap
        anchors.rightMargin: 8 * Theme.gap
        shrink: true
        minimumFontSize: 20
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        text: select.text || select.placeholder
        fontSize: select.fontSize
        color: enabled && select.text ? Theme.ink : Theme.softInk
        Accessible.ignored: true
    }

    Icon {
        x: parent.width - width - 2.5 * Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: list.visible ? "up" : "down"
        size: 32
        color: enabled && select.text ? Theme.primary : Theme.softInk
    }

    OptionListLayout {
        id: list
        field: select
        chosen: select.index
        blocks: true
    }
}
