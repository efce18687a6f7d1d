import QtQuick
import Zor.Games.Findcolumn
import Zor.Platform
import Zor.Ui

// One letter of a row: a tile that shows "?" on the keyword letter until the row or the column is opened.
CharItem {
    id: cell

    width: 64
    height: 64
    imageCellBackground: tile
    imageOutline: rim
    answerLabel: letter
    normalColor: Theme.white
    mainColor: "#5B3CC4"
    openedColor: Theme.primary
    choosedColor: Theme.sun
    outlineNormalColor: Theme.line
    outlineMainColor: Theme.sun
    outlineOpenedColor: "#0F4F8A"
    outlineChoosedColor: "#C98A0B"
    onClicked: ExecuteFirst()

    Graphic { id: rim }

    Graphic {
        id: tile
        localX: 0
        localY: 0
        width: cell.width
        height: cell.height

        Box {
            y: Theme.lip / 2
            width: parent.width
            height: parent.height
            radius: 14
            color: Theme.lipOf(tile.color)
        }

        Box {
            anchors.fill: parent
            radius: 14
            color: tile.color
            border.width: 4
            border.color: rim.color
        }

        Title {
            id: letter
            localX: 0
            localY: 0
            width: parent.width
            height: parent.height
            shrink: true
            fontSize: 40
            color: Theme.white
        }
    }
}
