import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// An option with its letter, on a badge of the colour of the figure that stands for it.
Graphic {
    id: row

    property int slot
    property color badge: Theme.primary
    // 1 shows a tick, -1 a cross.
    property int verdict: 0
    readonly property alias label: words

    width: 560
    height: 108
    color: Theme.white

    Box {
        y: Theme.lip
        width: parent.width
        height: parent.height
        radius: Theme.cardRadius
        color: Theme.lipOf(row.color)
    }

    Box {
        width: parent.width
        height: parent.height
        radius: Theme.cardRadius
        color: row.color
        border.width: 4
        border.color: Theme.white
    }

    Box {
        x: Theme.gap + 2
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
        radius: 42
        color: row.badge
        border.width: 5
        border.color: Theme.white

        Title { anchors.fill: parent; text: String.fromCharCode(65 + row.slot); fontSize: 46; color: Theme.textOn(row.badge) }
    }

    Label {
        id: words
        anchors.fill: parent
        anchors.leftMargin: 112
        anchors.rightMargin: row.verdict !== 0 ? 96 : 3 * Theme.gap
        shrink: true
        bold: true
        fontSize: Theme.answerSize
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        color: Theme.textOn(row.color)
    }

    VerdictMark {
        visible: row.verdict !== 0
        anchors { right: parent.right; rightMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
        width: 64
        correct: row.verdict > 0
    }
}
