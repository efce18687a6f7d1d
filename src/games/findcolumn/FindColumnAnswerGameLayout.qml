import QtQuick
import Zor.Games.Findcolumn
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

FindColumnAnswerGame {
    id: game

    // Room for the board, in layout units, and the size of one cell in it. Until a row is chosen the board has the
    // width of the paper, short of the lesson's side buttons; then it shares that width with the answers, which stand
    // on the right.
    readonly property real sideRoom: Math.min(width / 2 - Theme.childTarget - 4 * Theme.gap, paperHalfWidth - 2 * Theme.gap)
    // The sheet of paper in the scene's picture is 1740 of its 2400 units wide, about its centre, and the picture is
    // cropped to cover the game.
    readonly property real paperHalfWidth: 870 * Math.max(width / 2400, height / 1200)
    readonly property real boardRoomWidth: 2 * sideRoom - answersShare * (answers.width + 2 * Theme.gap)
    // Grows with the answers' slide, so that the board shrinks as it moves aside. Once the board is complete or
    // revealed the answers fade away and the keyword takes the whole width again.
    property real answersShare: answers.visible && !finished.visible ? 1 : 0
    Behavior on answersShare { NumberAnimation { duration: 500; easing.type: Easing.OutExpo } }
    readonly property real boardRoomHeight: 600
    readonly property real cell: 72

    anchors.fill: parent
    questionLabel: question.label
    mainQuestionLabel: keywordQuestion
    boxRows: board
    boxAnswers: answers
    popupMainQuestion: popup
    blocker: finished
    soundClickRef: "sounds/click"
    soundRightRef: "sounds/right-1"
    soundWrongRef: "sounds/wrong-1"
    rowsAsideX: -(answers.width + 2 * Theme.gap) / 2
    answersX: sideRoom - answers.width / 2
    // A window resized while a row is being answered.
    onAnswersXChanged: if (answers.visible) answers.localX = answersX

    Backdrop { source: "games/findcolumn/puzzle-table" }

    QuestionCard { id: question; localY: 330; height: 160 }

    BoxRowAnswer {
        id: board
        visible: false
        localY: -70
        readonly property real column: (cellsLeft - cellsRight) / 2 * game.cell

        width: (cellsLeft + cellsRight + 1) * game.cell
        height: Math.max(1, rowsShown) * game.cell
        scale: Math.min(1.5, game.boardRoomWidth / width, game.boardRoomHeight / height)
        transform: Translate {
            x: finished.visible ? -board.localX : 0
            Behavior on x { NumberAnimation { duration: 500; easing.type: Easing.OutExpo } }
        }
        items: [r0, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10, r11, r12, r13]

        // The keyword column.
        Box {
            x: (parent.width - game.cell) / 2 + board.column - Theme.gap
            y: -Theme.gap
            width: game.cell + 2 * Theme.gap
            height: parent.height + 2 * Theme.gap
            radius: 20
            color: "#66FFC53D"
            border.width: 4
            border.color: Theme.sun
        }

        Column {
            BoardRow { id: r0; width: board.width; column: board.column }
            BoardRow { id: r1; width: board.width; column: board.column }
            BoardRow { id: r2; width: board.width; column: board.column }
            BoardRow { id: r3; width: board.width; column: board.column }
            BoardRow { id: r4; width: board.width; column: board.column }
            BoardRow { id: r5; width: board.width; column: board.column }
            BoardRow { id: r6; width: board.width; column: board.column }
            BoardRow { id: r7; width: board.width; column: board.column }
            BoardRow { id: r8; width: board.width; column: board.column }
            BoardRow { id: r9; width: board.width; column: board.column }
            BoardRow { id: r10; width: board.width; column: board.column }
            BoardRow { id: r11; width: board.width; column: board.column }
            BoardRow { id: r12; width: board.width; column: board.column }
            BoardRow { id: r13; width: board.width; column: board.column }
        }
    }

    AnswerColumn {
        id: answers
        visible: false
        slidesIn: false
        localY: -70
        width: 520
        rowHeight: 112
        opacity: finished.visible ? 0 : 1
        Behavior on opacity { NumberAnimation { duration: 500 } }
    }

    MainButton { localX: -184; visible: !finished.visible; icon: "key"; text: "Từ khóa"; color: Theme.white; onClicked: game.ShowPopupQuestion() }
    MainButton { localX: 184; visible: !finished.visible; icon: "eye"; text: "Đáp Án"; onClicked: game.ShowFinalAnswer() }

    // The board is complete or revealed: nothing more to tap but the way on.
    SceneObject {
        id: finished
        visible: false
        anchors.fill: parent

        Blocker {}
        MainButton { text: "Học tiếp"; icon: "arrow-right"; color: Theme.primary; onClicked: game.NextPart() }
    }

    UIElement {
        id: popup
        visible: false
        anchors.fill: parent
        _fadeAnimation: true

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Blocker {}

        Card {
            localY: 10
            width: 1100
            height: 560
            radius: 48
            borderColor: Theme.sun
            borderWidth: 10

            Title {
                x: 5 * Theme.gap
                y: 5 * Theme.gap
                width: parent.width - 2 * x
                height: 80
                shrink: true
                text: "Từ khóa bí mật"
                fontSize: Theme.headlineSize
                color: Theme.primary
            }

            Label {
                id: keywordQuestion
                x: 6 * Theme.gap
                y: 140
                width: parent.width - 2 * x
                height: 220
                shrink: true
                bold: true
                fontSize: Theme.questionSize
            }

            TextButton {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height - 5 * Theme.gap
                width: 360
                height: Theme.childTarget
                fontSize: 36
                icon: "arrow-right"
                text: "Chơi nào!"
                onClicked: popup.Close()
            }

            Mascot { localX: 470; localY: -190; size: 280; pose: Mascot.Read }
        }
    }
}
