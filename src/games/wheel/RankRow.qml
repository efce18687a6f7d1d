import QtQuick
import Zor.Platform
import Zor.Ui
import Zor.Games.Wheel

// A row of the ranking: the place, the team and its score.
BoxUser {
    id: row

    property int place: 1
    readonly property var medals: ["ui/medal-gold", "ui/medal-silver", "ui/medal-bronze"]

    width: 720
    height: 84
    textID: name
    textScore: points

    Box {
        anchors.fill: parent
        radius: 42
        color: row.place === 1 ? Qt.tint(Theme.paper, "#55FFC53D") : Theme.white
        border.width: 3
        border.color: Theme.line
    }

    Picture { visible: row.place <= 3; x: 12; y: -6; width: 84; height: 84; source: row.medals[Math.min(row.place, 3) - 1] }
    Title { visible: row.place > 3; x: 12; width: 84; height: 84; text: row.place; color: Theme.softInk; fontSize: 36 }

    Title {
        x: 120
        width: 300
        height: parent.height
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        text: "Đội " + name.text
        color: Theme.ink
        fontSize: 36
    }
    Label { id: name; visible: false }

    Title {
        id: points
        x: parent.width - width - 32
        width: 260
        height: parent.height
        alignment: Qt.AlignRight | Qt.AlignVCenter
        shrink: true
        color: Theme.primary
        fontSize: 40
    }
}
