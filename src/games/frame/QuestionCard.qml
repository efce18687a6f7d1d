import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// The card that carries a question. Call type() to have the text typed in.
Card {
    id: card

    readonly property alias label: words
    property color accent: Theme.primary

    signal typing
    signal typed

    function type() {
        typewriter.Type();
    }

    width: 1232
    height: 208
    radius: 40
    borderColor: accent
    borderWidth: 8

    Label {
        id: words
        anchors.fill: parent
        anchors.margins: 2 * Theme.gap
        anchors.leftMargin: 6 * Theme.gap
        anchors.rightMargin: 6 * Theme.gap
        shrink: true
        bold: true
        fontSize: Theme.questionSize
    }

    Box {
        x: -20
        y: -12
        width: 72
        height: 72
        radius: 36
        rotation: -12
        color: Theme.sun
        border.width: 5
        border.color: Theme.white

        Title { anchors.fill: parent; text: "?"; fontSize: Theme.questionSize; Accessible.ignored: true }
    }

    Typewriter {
        id: typewriter
        label: words
        onTyping: card.typing()
        onFinished: card.typed()
    }
}
