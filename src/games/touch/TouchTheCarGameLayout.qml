import QtQuick
import Zor.Games.Frame
import Zor.Games.Touch
import Zor.Platform
import Zor.Ui

// A town street: the question on top, four cars parked on two lanes at the left, and the options at the right, each
// with the letter that its car carries on the door. The right car drives off along the road at the end of a question.
TouchTheCarGame {
    id: game
    anchors.fill: parent
    boxQuestion: box
    textQuestion: box.label
    textButton: button
    road: roadway
    answers: [row0, row1, row2, row3]
    textAnswers: [row0.label, row1.label, row2.label, row3.label]
    cars: [car0, car1, car2, car3]
    carColorImages: [car0.body, car1.body, car2.body, car3.body]
    _carColorSpriteRefs: ["games/touch/car-coral", "games/touch/car-sun", "games/touch/car-teal", "games/touch/car-blue"]
    clipCorrectRef: "sounds/right-2"
    clipSlideUpRef: "sounds/slide-up"
    clipSlideDownRef: "sounds/slide-down"
    clipDingRef: "sounds/ding"
    clipTrumpetRef: "sounds/trumpet"
    clipWrongRefs: ["sounds/wrong-1", "sounds/wrong-2", "sounds/wrong-3"]

    component Row: LetterRow {
        scaleX: 0.4
        scaleY: 0.4
        width: 400
        height: 104
        badge: Theme.white
        // The colours of a right and of a wrong car.
        verdict: Qt.colorEqual(color, "#06CF5B") ? 1 : Qt.colorEqual(color, "#FF4E6F") ? -1 : 0
    }

    Backdrop { source: "games/touch/town" }

    Picture { localY: 150; width: 2600; height: 150; fillMode: Picture.Stretch; source: "games/touch/lane" }
    Picture { localY: -350; width: 2600; height: 150; fillMode: Picture.Stretch; source: "games/touch/lane" }
    // The pavement between the lanes meets both of their edges at any screen ratio, so it is placed here rather
    // than drawn into the backdrop.
    Picture { localY: -100; width: 2600; height: 350; source: "games/touch/pavement" }
    Picture {
        id: roadway
        visible: false
        localY: -135
        width: 2600
        height: 160
        fillMode: Picture.Stretch
        source: "games/touch/finish-road"
    }

    // Seven hundred of their own units to the right takes the question and the rows out of sight.
    Reach {
        localY: 400
        reach: 2.5

        TouchQuestion { id: box; localX: 0; scaleX: 0.4; scaleY: 0.4; width: 1040; height: 120 }
    }

    Reach {
        localX: 410
        reach: 2.5

        Row { id: row0; slot: 0; localY: 80 }
        Row { id: row1; slot: 1; localY: 32 }
        Row { id: row2; slot: 2; localY: -16 }
        Row { id: row3; slot: 3; localY: -64 }
    }

    Reach {
        localX: -230
        localY: -30
        reach: 1.25

        CarFigure { id: car0; slot: 0; drawnScale: 0.8; body.source: "games/touch/car-coral"; onTouched: { game.PlayEffect(); game.OnClickedCar(0); } }
        CarFigure { id: car1; slot: 1; drawnScale: 0.8; body.source: "games/touch/car-sun"; onTouched: { game.PlayEffect(); game.OnClickedCar(1); } }
        CarFigure { id: car2; slot: 2; drawnScale: 0.8; body.source: "games/touch/car-teal"; onTouched: { game.PlayEffect(); game.OnClickedCar(2); } }
        CarFigure { id: car3; slot: 3; drawnScale: 0.8; body.source: "games/touch/car-blue"; onTouched: { game.PlayEffect(); game.OnClickedCar(3); } }
    }

    MainButton { id: button; text: "Đáp án"; onClicked: game.AnswerClicked() }
}
