import QtQuick
import Zor.Ui

// A single-line text field. `rightRoom` keeps space free for a control laid over its end.
InputFieldBase {
    id: field

    property string placeholder
    property string name: placeholder
    property string icon
    property real rightRoom: 0
    property real fontSize: Theme.bodySize
    property alias horizontalAlignment: input.horizontalAlignment
    property alias inputMethodHints: input.inputMethodHints
    property alias validator: input.validator

    // It lost the focus. Turning to another window does not count.
    signal endEdit(string text)

    editor: input
    implicitWidth: 480
    implicitHeight: Theme.controlHeight
    onTextChanged: if (input.text !== text) input.text = text

    FieldFrame { focused: input.activeFocus }

    Icon {
        x: 2.5 * Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        name: field.icon
        size: 32
        color: input.activeFocus ? Theme.primary : Theme.softInk
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.IBeamCursor
        onPressed: field.Select()
    }

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: (field.icon ? 8.5 : 3) * Theme.gap
        anchors.rightMargin: 3 * Theme.gap + field.rightRoom
        clip: true
        autoScroll: focus
        activeFocusOnTab: true
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        passwordCharacter: "•"
        color: enabled ? Theme.ink : Theme.softInk
        selectionColor: Theme.sky
        selectedTextColor: Theme.ink
        font { family: Theme.readingFont; pixelSize: field.fontSize; hintingPreference: Font.PreferNoHinting }
        onTextChanged: field.text = text
        onActiveFocusChanged: if (activeFocus) field.selected()
        onFocusChanged: {
            if (focus)
                return;
            // A long text shows its beginning while it is not being edited.
            ensureVisible(0);
            field.endEdit(text);
        }
        onAccepted: field.submitted()

        Accessible.role: Accessible.EditableText
        Accessible.name: field.name
        Accessible.passwordEdit: field.password

        Label {
            visible: input.text === "" && input.preeditText === ""
            anchors.fill: parent
            shrink: true
            alignment: input.horizontalAlignment | Qt.AlignVCenter
            text: field.placeholder
            fontSize: field.fontSize
            color: Theme.softInk
            Accessible.ignored: true
        }
    }
}
