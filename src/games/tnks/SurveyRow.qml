import QtQuick
import Zor.Games.Frame
import Zor.Games.Tnks
import Zor.Platform
import Zor.Ui

// An answer of the survey, with its letter, and a tick once it has been chosen.
TNKSAnswerItem {
    id: row

    readonly property var letterColors: [Theme.primary, Theme.grape, Theme.sun, Theme.sky]

    width: 868
    height: 120
    answerLabel: words
    bulletLabel: letter
    chooseObject: mark
    onClicked: ExcuteFirst()

    ButtonFace {
        button: row
        color: mark.visible ? Theme.mist : Theme.white
        radius: Theme.cardRadius
        opacity: 0.4 + 0.6 * words.opacity

        Box {
            id: badge
            x: 2 * Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            radius: 40
            color: row.letterColors[row.index % 4]
            border.width: 4
            border.color: Theme.white

            Title { id: letter; anchors.fill: parent; fontSize: 44; color: Theme.textOn(badge.color) }
        }

        Label {
            id: words
            anchors.fill: parent
            anchors.leftMargin: 120
            anchors.rightMargin: 104
            shrink: true
            bold: true
            fontSize: Theme.answerSize
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            Accessible.ignored: true
        }

        SceneObject {
            id: mark
            visible: false
            width: 72
            height: 72
            anchors { right: parent.right; rightMargin: 2.5 * Theme.gap; verticalCenter: parent.verticalCenter }

            VerdictMark { anchors.fill: parent }
        }
    }
}
