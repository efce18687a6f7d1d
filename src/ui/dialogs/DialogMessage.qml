import QtQuick
import Zor.Ui

// The text of a dialog. A long one scrolls, so the buttons stay on screen.
ScrollView {
    readonly property alias label: words

    width: parent.width
    height: Math.min(contentHeight, 440)
    contentHeight: words.height + 2 * Theme.gap

    Label {
        id: words
        x: 3 * Theme.gap
        width: parent.width - 2 * x
        fontSize: Theme.buttonSize
    }
}
