import QtQuick
import Zor.Games.Findcolumn
import Zor.Ui

// A row of the board: its cells, shifted so that the keyword letter lies on the row's centre.
RowAnswerItem {
    id: item

    // Where the keyword column stands, from the row's centre.
    property real column: 0

    height: 72
    row: cells

    RowAnswer {
        id: cells
        x: item.column
        width: parent.width
        height: parent.height
        attachment: grid
        itemTemplate: Component { CharCell {} }
        curve: Easing.OutBack

        UIGrid { id: grid; cellSize: Qt.size(72, 72); col: 64; hideInactive: true }
    }
}
