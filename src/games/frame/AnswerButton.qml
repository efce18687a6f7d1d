import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// An answer in words, with its letter.
AnswerItem {
    id: answer

    readonly property var letterColors: [Theme.primary, Theme.grape, Theme.sun, Theme.sky]

    width: 1000
    height: 120
    contentLabel: words
    bulletLabel: letter
    targetColor: face
    clock: dial
    move: slider
    defaultColor: Theme.white
    rightColor: Theme.deepLeaf
    wrongColor: Theme.deepCoral
    soundRefs: ["sounds/right-1", "sounds/right-2", "sounds/right-3"]
    onClicked: ExecuteFirst()

    Graphic { id: face }

    SceneObject {
        id: slider
        localX: 0
        width: answer.width
        height: answer.height

        ButtonFace {
            id: plate
            button: answer
            color: face.color
            radius: Theme.cardRadius

            Box {
                id: badge
                x: 2 * Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: 80
                height: 80
                radius: 40
                color: answer.letterColors[answer.index % 4]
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
                color: answer.recolorsText ? Theme.ink : plate.textColor
                Accessible.ignored: true
            }

            AnswerClock { id: dial; anchors.centerIn: verdict }

            VerdictMark {
                id: verdict
                visible: answer.look !== AnswerItem.Default
                anchors { right: parent.right; rightMargin: 2.5 * Theme.gap; verticalCenter: parent.verticalCenter }
                correct: answer.look === AnswerItem.Right
            }
        }
    }
}
