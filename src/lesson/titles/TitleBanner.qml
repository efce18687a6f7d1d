import QtQuick
import Zor.Ui

// The board that carries a part's title.
Card {
    id: banner

    readonly property alias label: words
    property color accent: Theme.primary

    width: 1120
    height: 208
    radius: 48
    borderColor: accent
    borderWidth: 10

    Title {
        id: words
        anchors.fill: parent
        anchors.margins: 3 * Theme.gap
        anchors.leftMargin: 6 * Theme.gap
        anchors.rightMargin: 6 * Theme.gap
        shrink: true
        fontSize: 72
    }
}
