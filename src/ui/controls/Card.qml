import QtQuick
import Zor.Platform
import Zor.Ui

// A sheet of paper with a soft shadow, to put things on.
Graphic {
    id: card

    property real radius: Theme.cardRadius
    property color borderColor: Theme.white
    property real borderWidth: 4

    color: Theme.paper

    Box {
        y: Theme.lip + 2
        width: parent.width
        height: parent.height
        radius: card.radius
        color: Theme.shadow
    }

    Box {
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border.width: card.borderWidth
        border.color: card.borderColor
    }
}
