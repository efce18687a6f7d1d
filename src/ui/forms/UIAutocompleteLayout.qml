import QtQuick
import Zor.Ui

UIAutocomplete {
    id: autocomplete

    property alias placeholder: entry.placeholder
    // For a screen reader.
    property alias name: entry.name
    property alias icon: entry.icon

    inputField: entry
    dropdown: list
    implicitWidth: entry.implicitWidth
    implicitHeight: entry.implicitHeight

    InputField {
        id: entry
        anchors.fill: parent
        icon: "search"
    }

    OptionListLayout {
        id: list
        field: autocomplete
    }
}
