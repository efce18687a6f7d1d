import QtQuick
import Zor.Games.Frame
import Zor.Ui

// Four pictures in two rows. Each cell grows from the grid's corner that it lies in, so that a zoomed one covers the
// grid.
BoxAnswer {
    id: box

    width: grid.width
    height: grid.height
    items: [a, b, c, d]
    blocker: cover

    Grid {
        id: grid
        columns: 2
        spacing: 3 * Theme.gap

        PictureCell { id: a; transformOrigin: Item.TopLeft }
        PictureCell { id: b; transformOrigin: Item.TopRight }
        PictureCell { id: c; transformOrigin: Item.BottomLeft }
        PictureCell { id: d; transformOrigin: Item.BottomRight }
    }

    Blocker { id: cover; visible: false }
}
