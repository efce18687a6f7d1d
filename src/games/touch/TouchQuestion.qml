import QtQuick
import Zor.Platform
import Zor.Ui

// The sign that carries a touch game's question. The game moves it and fades its words in.
Card {
    id: sign

    readonly property alias label: words
    property color accent: Theme.primary

    radius: 36
    borderColor: accent
    borderWidth: 8

    Label {
        id: words
        anchors.fill: parent
        anchors.margins: 2 * Theme.gap
        anchors.leftMargin: 5 * Theme.gap
        anchors.rightMargin: 5 * Theme.gap
        shrink: true
        bold: true
        fontSize: Theme.questionSize
    }

    Box {
        x: -20
        y: -14
        width: 68
        height: 68
        radius: 34
        rotation: -12
        color: Theme.sun
        border.width: 5
        border.color: Theme.white

        Title { anchors.fill: parent; text: "?"; fontSize: 44; Accessible.ignored: true }
    }
}
