pragma ComponentBehavior: Bound
import QtQuick
import Zor.Games.Frame
import Zor.Games.TouchAndVote
import Zor.Platform
import Zor.Ui

// The question on a board, up to eight rows of options under it, and the teacher's button. The countdown comes in
// the middle; the smile hops beside the button.
TouchAndVote {
    id: game
    anchors.fill: parent
    image: scenery
    backgroundRefs: ["games/touch-and-vote/fair", "games/touch-and-vote/fair-evening"]
    imageQuestion: questionFace
    imageAnswers: answersFace
    answerRows: rows
    imageButtonBorder: ring
    imageButton: buttonFace
    textQuestion: question
    textButtonNext: button
    textCountdown: countdown
    smileImage: smile
    audioClipRefs: ["sounds/countdown", "sounds/win"]
    answerItem: Component { VoteRow { onTouched: game.PlayEffect() } }

    Graphic { id: questionFace }
    Graphic { id: answersFace }
    Graphic { id: ring }
    Graphic { id: buttonFace }

    Backdrop { id: scenery }

    Card {
        localY: 364
        width: 1160
        height: 150
        radius: 40
        borderColor: questionFace.color
        borderWidth: 10

        Label {
            id: question
            anchors.fill: parent
            anchors.margins: 2 * Theme.gap
            anchors.leftMargin: 5 * Theme.gap
            anchors.rightMargin: 5 * Theme.gap
            shrink: true
            bold: true
            fontSize: Theme.questionSize
        }
    }

    Box {
        id: panel
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 270
        width: 1200
        height: 612
        radius: 40
        color: Qt.rgba(1, 1, 1, 0.55)
        border.width: 8
        border.color: answersFace.color

        VoteRows {
            id: rows
            room: panel.height - 2 * 3 * Theme.gap
            count: game.rowCount
            x: 3 * Theme.gap
            y: 3 * Theme.gap + (room - height) / 2
            width: panel.width - 6 * Theme.gap
            spacing: game.rowCount > 6 ? Theme.gap : 2 * Theme.gap
        }
    }

    Box {
        anchors.centerIn: button
        anchors.verticalCenterOffset: Theme.lip / 2
        width: 360
        height: Theme.childTarget + 2 * Theme.gap + Theme.lip
        radius: height / 2
        color: ring.color
    }

    MainButton { id: button; localY: -432; color: buttonFace.color; text: "ĐÁP ÁN"; onClicked: game.AnswerClicked() }

    // Beside the button, where its hop of a hundred and twenty of its own units stays clear of the rows.
    SceneObject {
        localX: 330
        localY: -480
        width: 0
        height: 0
        scaleX: 0.5
        scaleY: 0.5

        Smile { id: smile; drawnScale: 1 / 0.5; width: 150; height: 150 }
    }

    Label {
        id: countdown
        visible: false
        localY: 20
        width: 320
        height: 320
        fontFamily: Theme.titleFont
        bold: true
        fontSize: 240
        color: Theme.white
        outlineColor: Theme.ink
        outlineDistance: 6

        Box {
            z: -1
            anchors.centerIn: parent
            width: 300
            height: 300
            radius: 150
            color: buttonFace.color
            border.width: 10
            border.color: Theme.white
        }
    }
}
