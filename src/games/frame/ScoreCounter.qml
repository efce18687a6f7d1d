import QtQuick
import Zor.Games.Frame
import Zor.Ui

// Counts right picks, or wrong ones, and jumps at each.
Card {
    id: counter

    readonly property alias label: count
    property bool correct: true

    width: 192
    height: 104
    color: correct ? Theme.deepLeaf : Theme.deepCoral

    VerdictMark { x: 2 * Theme.gap; anchors.verticalCenter: parent.verticalCenter; correct: counter.correct }

    Title {
        id: count
        anchors.fill: parent
        anchors.leftMargin: 92
        anchors.rightMargin: Theme.gap
        shrink: true
        text: "0"
        fontSize: Theme.headlineSize
        color: Theme.white
        onTextChanged: if (visible) jump.restart()
    }

    NumberAnimation { id: jump; target: counter; property: "scale"; from: 1.25; to: 1; duration: 400; easing.type: Easing.OutBack }
}
