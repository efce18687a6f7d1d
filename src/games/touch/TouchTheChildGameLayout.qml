import QtQuick
import Zor.Games.Frame
import Zor.Games.Touch
import Zor.Platform
import Zor.Ui

// The question on top, the options in two rows, and under them four classmates, each holding the letter of an
// option. At the reveal the right child steps to the left, and the teacher comes up with the letter on her board.
TouchTheChildGame {
    id: game
    anchors.fill: parent
    boxQuestion: box
    textQuestion: box.label
    textButton: button
    answers: [row0, row1, row2, row3]
    textAnswers: [row0.label, row1.label, row2.label, row3.label]
    kids: [kid0, kid1, kid2, kid3]
    kidColorImages: [kid0.sign, kid1.sign, kid2.sign, kid3.sign]
    kidNameTexts: [kid0.name, kid1.name, kid2.name, kid3.name]
    resultImage: board
    resultText: letter
    teacherFace: teacher
    clipQuestionShowRef: "sounds/question-show"
    clipAnswerShowRef: "sounds/answer-show"
    clipKidShowRef: "sounds/pop"
    clipClickedRef: "sounds/click"
    clipsConragRefs: ["sounds/congratulation-1", "sounds/congratulation-2", "sounds/congratulation-3"]

    readonly property var shirts: ["#F2545B", "#FFC53D", "#8257E6", "#27BDB0"]

    Backdrop { source: "games/touch/playground" }

    // Rising by two hundred of its own units takes the question out of sight.
    Reach {
        localY: 330
        reach: 2.5

        TouchQuestion { id: box; localX: 0; localY: 0; scaleX: 0.4; scaleY: 0.4; width: 1040; height: 128 }
    }

    LetterRow { id: row0; slot: 0; badge: game.shirts[0]; localX: -296; localY: 170 }
    LetterRow { id: row1; slot: 1; badge: game.shirts[1]; localX: 296; localY: 170 }
    LetterRow { id: row2; slot: 2; badge: game.shirts[2]; localX: -296; localY: 46 }
    LetterRow { id: row3; slot: 3; badge: game.shirts[3]; localX: 296; localY: 46 }

    KidFigure { id: kid0; variant: 0; localX: -480; localY: -236; onTouched: { game.PlayEffect(); game.OnClickedKid(0); } }
    KidFigure { id: kid1; variant: 1; localX: -160; localY: -236; onTouched: { game.PlayEffect(); game.OnClickedKid(1); } }
    KidFigure { id: kid2; variant: 2; localX: 160; localY: -236; onTouched: { game.PlayEffect(); game.OnClickedKid(2); } }
    KidFigure { id: kid3; variant: 3; localX: 480; localY: -236; onTouched: { game.PlayEffect(); game.OnClickedKid(3); } }

    SceneObject {
        localX: -60
        localY: -196
        width: 0
        height: 0

        SceneObject {
            id: board
            localY: -700
            width: 252
            height: 294

            Picture { anchors.fill: parent; source: "games/touch/chalkboard" }
            Label {
                id: letter
                x: 27
                y: 34
                width: 198
                height: 150
                fontFamily: Theme.titleFont
                bold: true
                fontSize: 120
                color: Theme.white
            }
        }
    }

    SceneObject {
        localX: 420
        localY: -170
        width: 0
        height: 0

        TeacherFigure { id: teacher; localY: -700 }
    }

    MainButton { id: button; text: "Đáp án"; onClicked: game.AnswerClicked() }
}
