import QtQuick
import Zor.Games.Frame
import Zor.Games.QuizMn
import Zor.Ui

QuizMNGame {
    id: game
    anchors.fill: parent
    boxAnswer: grid
    skipButton: mainButton
    audioButton: listen
    rightLabel: rights.label
    wrongLabel: wrongs.label
    mainQuestionLabel: question.label
    endGame: end
    image: scenery
    clickSoundRef: "sounds/click"
    typerSoundRef: "sounds/typing"
    wrongSoundRefs: ["sounds/wrong-1", "sounds/wrong-2", "sounds/wrong-3"]
    backgroundRefs: ["games/quiz-mn/gallery"]
    onQuestionShown: question.type()

    Backdrop { id: scenery; source: game.backgroundRefs[0] }

    QuestionCard {
        id: question
        localY: 308
        height: 184
        accent: Theme.grape
        onTyping: game.StartTyperSound()
        onTyped: game.StopTyperSound()
    }

    PictureGrid { id: grid; localX: 92; localY: -78 }

    ListenButton { id: listen; localX: -520; localY: 108; onClicked: game.PlayAudioCurentQuestion() }

    ScoreCounter { id: rights; localX: -520; localY: -48 }
    ScoreCounter { id: wrongs; localX: -520; localY: -172; correct: false }

    EndPanel {
        id: end
        onProceed: game.NextPart()

        ScoreRow { rightCount: rights.label.text; wrongCount: wrongs.label.text }
    }

    MainButton { id: mainButton; text: "Đáp Án"; onClicked: game.AutoChooseRightAnswer() }
}
