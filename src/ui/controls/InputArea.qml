import QtQuick
import Zor.Ui

// A text field of several lines, which scrolls to keep the cursor in view.
InputFieldBase {
    id: field

    property string placeholder

    editor: input
    implicitWidth: 480
    implicitHeight: 2 * Theme.controlHeight
    onTextChanged: if (input.text !== text) input.text = text

    FieldFrame { focused: input.activeFocus }

    ScrollView {
        id: view
        anchors.fill: parent
        anchors.margins: Theme.gap
        contentHeight: input.height

        TextEdit {
            id: input
            width: view.width
            height: Math.max(implicitHeight, view.height)
            leftPadding: 2 * Theme.gap
            rightPadding: 3 * Theme.gap
            activeFocusOnTab: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.sky
            selectedTextColor: Theme.ink
            font { family: Theme.readingFont; pixelSize: Theme.bodySize; hintingPreference: Font.PreferNoHinting }
            onTextChanged: field.text = text
            onActiveFocusChanged: if (activeFocus) field.selected()
            onCursorRectangleChanged: view.reveal(cursorRectangle.y, cursorRectangle.height)
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)

            Accessible.role: Accessible.EditableText
            Accessible.name: field.placeholder

            Label {
                visible: input.text === "" && input.preeditText === ""
                x: input.leftPadding
                width: parent.width - 2 * x
                alignment: Qt.AlignLeft | Qt.AlignTop
                text: field.placeholder
                color: Theme.softInk
                Accessible.ignored: true
            }
        }
    }
}
