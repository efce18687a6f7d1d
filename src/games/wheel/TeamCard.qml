import QtQuick
import Zor.Platform
import Zor.Ui
import Zor.Games.Wheel

// A team on the board: its name and its score, lit up while it plays.
BoxUser {
    id: team

    readonly property var colors: [Theme.coral, Theme.primary, Theme.leaf, Theme.grape]
    readonly property color own: colors[(Number(name.text) - 1 + 4) % 4]

    width: 156
    height: 118
    textID: name
    textScore: points

    Box {
        y: Theme.lip
        width: parent.width
        height: parent.height - Theme.lip
        radius: Theme.radius
        color: Theme.shadow
    }

    Box {
        id: plate
        width: parent.width
        height: parent.height - Theme.lip
        radius: Theme.radius
        color: team.turn ? Theme.sun : Theme.paper
        border.width: team.turn ? 6 : 3
        border.color: team.turn ? Theme.white : team.own

        Box {
            x: (parent.width - width) / 2
            y: 8
            width: parent.width - 24
            height: 38
            radius: 19
            color: team.own

            Title { anchors.fill: parent; fontSize: 26; color: Theme.white; text: "Đội " + name.text }
        }

        Title {
            id: points
            x: 8
            y: 50
            width: parent.width - 16
            height: 52
            shrink: true
            fontSize: 40
            color: Theme.ink
        }
    }

    Label { id: name; visible: false }
}
