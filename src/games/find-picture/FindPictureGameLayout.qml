import QtQuick
import Zor.Games.FindPicture
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

FindPictureGame {
    id: game
    anchors.fill: parent
    attachmentBoxSlice: board
    boxAnswerSubQuestion: pieceAnswers
    boxAnswerMainQuestion: mainAnswers
    blocker: cover
    subQuestionLabel: question.label
    mainQuestionLabel: mainQuestion
    mainImagePicture: hidden
    popupMainQuestion: ribbon
    boxSliceRef: "layouts/BoxSliceLayout"
    soundClickRef: "sounds/click"
    soundRightRef: "sounds/ding"
    soundWrongRef: "sounds/wrong-2"

    Backdrop { source: "games/find-picture/puzzle-table" }

    QuestionCard { id: question; localY: 308; height: 184; accent: Theme.leaf }

    // The hidden picture in its frame, under the pieces.
    SceneObject {
        id: board
        localX: -280
        localY: -44
        width: 680
        height: 425

        Box {
            x: -14
            y: -14
            width: parent.width + 28
            height: parent.height + 28 + Theme.lip
            radius: 24
            color: Theme.lipOf(Theme.sun)
        }

        Box { x: -14; y: -14; width: parent.width + 28; height: parent.height + 28; radius: 24; color: Theme.sun }

        Picture { id: hidden; anchors.fill: parent; fillMode: Picture.Crop; detail: 1 }
    }

    // In the ribbon's place while the teacher has put it away.
    TextButton {
        localX: ribbon.localX - (ribbon.width - width) / 2
        localY: ribbon.localY
        visible: !ribbon.visible
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        color: Theme.white
        icon: "question"
        text: "Câu hỏi chính"
        onClicked: game.ShowMainQuestionPopup()
    }

    UIElement {
        id: ribbon
        visible: false
        _fadeAnimation: true
        localX: board.localX
        localY: -322
        width: board.width + 28
        height: 88

        Card {
            anchors.fill: parent
            radius: 24
            borderColor: Theme.sun
            borderWidth: 5

            IconButton {
                id: putAway
                anchors { left: parent.left; leftMargin: 1.5 * Theme.gap; verticalCenter: parent.verticalCenter }
                size: 64
                color: Theme.white
                icon: "eye-off"
                text: "Ẩn câu hỏi"
                onClicked: ribbon.Close()
            }

            Label {
                id: mainQuestion
                x: putAway.x + putAway.width + 2 * Theme.gap
                width: guess.x - x - 2 * Theme.gap
                height: parent.height
                shrink: true
                bold: true
                fontSize: Theme.bodySize + 4
                alignment: Qt.AlignLeft | Qt.AlignVCenter
            }

            TextButton {
                id: guess
                anchors { right: parent.right; rightMargin: 1.5 * Theme.gap; verticalCenter: parent.verticalCenter }
                width: 216
                height: 68
                color: Theme.grape
                text: "Đoán tranh"
                onClicked: game.ShowBoxMainAnswer()
            }
        }
    }

    AnswerColumn { id: pieceAnswers; localX: 372; localY: -44; width: 520; rowHeight: 96; slidesIn: false }
    AnswerColumn { id: mainAnswers; localX: 372; localY: -44; width: 520; rowHeight: 96; slidesIn: false }

    MainButton { text: "Đáp Án"; onClicked: game.QuickFinal() }

    Blocker { id: cover; visible: false }

    // Once the picture is found, the way on.
    MainButton { visible: cover.visible; color: Theme.primary; icon: "arrow-right"; text: "Học tiếp"; onClicked: game.NextPart() }
}
