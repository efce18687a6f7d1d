import QtQuick
import Zor.Ui

// A text field under its `title`.
UIFormGroup {
    property alias title: caption.text
    property alias placeholder: entry.placeholder
    property alias icon: entry.icon
    readonly property alias field: entry

    label: caption
    input: entry
    implicitWidth: entry.implicitWidth
    implicitHeight: caption.height + entry.height

    FormCaption { id: caption }

    InputField {
        id: entry
        y: caption.height
        width: parent.width
        name: caption.text
    }
}
