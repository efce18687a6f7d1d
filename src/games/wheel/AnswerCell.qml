import QtQuick
import Zor.Platform
import Zor.Ui
import Zor.Games.Wheel

// A cell of the hidden phrase: a "?" until its letter is found.
ItemCharAnswer {
    id: cell

    width: 80
    height: 96
    charText: letter

    Box { y: Theme.lip; width: parent.width - 8; height: parent.height - 8 - Theme.lip; x: 4; radius: 18; color: Theme.lipOf(Theme.grape) }
    Box {
        x: 4
        width: parent.width - 8
        height: parent.height - 8 - Theme.lip
        radius: 18
        color: Theme.grape
        border.width: 3
        border.color: Theme.white

        Title {
            id: letter
            anchors.fill: parent
            fontSize: 54
            color: Theme.white
        }
    }
}
