import QtQuick
import Zor.Games.Frame
import Zor.Games.Touch
import Zor.Platform
import Zor.Ui

// The question and its rows on the left, the four shape cards on the right. The right card comes forward to the
// middle of the cards at the reveal, while its row moves up under the question.
TouchTheShapeGame {
    id: game
    anchors.fill: parent
    boxQuestion: box
    textQuestion: box.label
    textButton: button
    answers: [row0, row1, row2, row3]
    textAnswers: [row0.label, row1.label, row2.label, row3.label]
    answerBG: [row0.background, row1.background, row2.background, row3.background]
    answerShapes: [row0.shape, row1.shape, row2.shape, row3.shape]
    shapes: [card0, card1, card2, card3]
    shapeFaces: [card0.face, card1.face, card2.face, card3.face]
    shapeIcons: [card0.icon, card1.icon, card2.icon, card3.icon]
    faceSpriteRefs: ["games/touch/face-smile", "games/touch/face-laugh"]
    clipQuestionShowRef: "sounds/question-show"
    clipAnswerSlideRef: "sounds/answer-slide"
    clipAnswerShowRef: "sounds/answer-show"
    clipAnswerClickRef: "sounds/click"
    clipShapeShowRef: "sounds/flip"
    clipsConragRefs: ["sounds/congratulation-1", "sounds/congratulation-2", "sounds/congratulation-3"]

    Backdrop { source: "games/touch/playroom" }

    // Five hundred above its place is out of sight on any screen, and so is fifteen hundred to the left.
    TouchQuestion { id: box; localX: -318; localY: 318; width: 600; height: 180 }

    ShapeRow { id: row0; kind: "circle"; localX: -318; localY: 148 }
    ShapeRow { id: row1; kind: "square"; localX: -318; localY: 20 }
    ShapeRow { id: row2; kind: "triangle"; localX: -318; localY: -108 }
    ShapeRow { id: row3; kind: "star"; localX: -318; localY: -236 }

    SceneObject {
        localX: 340
        localY: -20
        width: 500
        height: 500

        ShapeCard { id: card0; slot: 0; kind: "circle"; localX: -124; localY: 124; onTouched: { game.PlayEffect(); game.OnClickedShape(0); } }
        ShapeCard { id: card1; slot: 1; kind: "square"; localX: 124; localY: 124; onTouched: { game.PlayEffect(); game.OnClickedShape(1); } }
        ShapeCard { id: card2; slot: 2; kind: "triangle"; localX: -124; localY: -124; onTouched: { game.PlayEffect(); game.OnClickedShape(2); } }
        ShapeCard { id: card3; slot: 3; kind: "star"; localX: 124; localY: -124; onTouched: { game.PlayEffect(); game.OnClickedShape(3); } }
    }

    MainButton { id: button; localX: -318; text: "Đáp án"; onClicked: game.AnswerClicked() }
}
