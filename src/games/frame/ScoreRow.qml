import QtQuick
import Zor.Games.Frame
import Zor.Ui

// A quiz's two counts side by side, for its end panel.
Row {
    id: row

    property string rightCount: "0"
    property string wrongCount: "0"

    anchors.horizontalCenter: parent.horizontalCenter
    spacing: 4 * Theme.gap

    ScoreCounter { label.text: row.rightCount }
    ScoreCounter { label.text: row.wrongCount; correct: false }
}
