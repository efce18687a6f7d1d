import QtQuick
import Zor.Games.Frame
import Zor.Ui

// Four answers, one under the other.
BoxAnswer {
    id: box

    property bool recolorsText: false
    property real rowHeight: 120

    width: 1000
    height: 4 * rowHeight + 3 * column.spacing
    items: [a, b, c, d]
    blocker: cover

    Column {
        id: column
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1.5 * Theme.gap

        AnswerButton { id: a; width: box.width; height: box.rowHeight; recolorsText: box.recolorsText }
        AnswerButton { id: b; width: box.width; height: box.rowHeight; recolorsText: box.recolorsText }
        AnswerButton { id: c; width: box.width; height: box.rowHeight; recolorsText: box.recolorsText }
        AnswerButton { id: d; width: box.width; height: box.rowHeight; recolorsText: box.recolorsText }
    }

    Blocker { id: cover; visible: false }
}
