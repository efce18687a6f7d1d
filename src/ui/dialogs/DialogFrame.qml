import QtQuick
import Zor.Platform
import Zor.Ui

// Dims and blocks the screen, and pops up a card with the mascot looking over it. Its children stack down the card.
Item {
    id: frame

    property real cardWidth: 800
    property string emblem: "mascot/head"
    readonly property real contentWidth: cardWidth - 12 * Theme.gap
    default property alias content: column.data

    anchors.fill: parent
    onVisibleChanged: visible ? entrance.restart() : entrance.complete()

    Accessible.role: Accessible.Dialog

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Blocker {}

    Card {
        id: card
        localY: frame.emblem ? -40 : 0
        width: frame.cardWidth
        height: column.y + column.height + 5 * Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -128
            width: 208
            height: 208
            source: frame.emblem
        }

        Column {
            id: column
            anchors.horizontalCenter: parent.horizontalCenter
            y: (frame.emblem ? 10 : 5) * Theme.gap
            width: frame.contentWidth
            spacing: 2 * Theme.gap
        }
    }

    NumberAnimation {
        id: entrance
        target: card
        property: "scale"
        from: 0.85
        to: 1
        duration: 220
        easing.type: Easing.OutBack
    }
}
