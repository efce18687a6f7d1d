import QtQuick
import Zor.Games.Frame
import Zor.Games.QuizMn
import Zor.Platform
import Zor.Ui

// A picture to pick, in a frame whose colour says right or wrong.
PictureAnswerItem {
    id: cell

    width: 432
    height: 266
    image: picture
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
        width: cell.width
        height: cell.height

        ButtonFace {
            button: cell
            color: face.color
            radius: Theme.cardRadius

            Box {
                anchors.fill: parent
                anchors.margins: 2 * Theme.gap
                radius: Theme.radius - 6
                color: Theme.mist

                Picture { id: picture; anchors.fill: parent; anchors.margins: Theme.gap; detail: 2 }
            }

            AnswerClock { id: dial; anchors.centerIn: verdict }

            VerdictMark {
                id: verdict
                visible: cell.look !== AnswerItem.Default
                anchors { right: parent.right; top: parent.top; margins: 3 * Theme.gap }
                correct: cell.look === AnswerItem.Right
            }
        }
    }
}
