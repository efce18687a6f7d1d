import QtQuick
import Zor.Ui

// A number to type, or to step up and down where there is no keyboard.
Column {
    id: entry

    readonly property alias field: number
    property string unit
    property int step: 1
    property int most: 999

    function add(amount: int) {
        number.text = Math.max(0, Math.min(most, (parseInt(number.text) || 0) + amount));
    }

    spacing: Theme.gap

    Title { width: parent.width; text: entry.unit; fontSize: Theme.bodySize; color: Theme.softInk }

    Row {
        spacing: 1.5 * Theme.gap

        IconButton { icon: "minus"; text: "Bớt " + entry.unit; color: Theme.white; onClicked: entry.add(-entry.step) }

        InputField {
            id: number
            width: 160
            height: 80
            name: "Số " + entry.unit
            fontSize: Theme.titleSize
            horizontalAlignment: TextInput.AlignHCenter
            inputMethodHints: Qt.ImhDigitsOnly
        }

        IconButton { icon: "plus"; text: "Thêm " + entry.unit; color: Theme.white; onClicked: entry.add(entry.step) }
    }
}
