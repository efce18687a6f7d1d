import QtQuick
import Zor.Games.Frame
import Zor.Games.QuizMusic
import Zor.Ui

QuizMusic {
    id: game
    anchors.fill: parent
    boxAnswer: answers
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
    backgroundRefs: ["games/quiz-music/stage"]
    onQuestionShown: question.type()

    Backdrop { id: scenery; source: game.backgroundRefs[0] }

    QuestionCard {
        id: question
        localY: 288
        accent: Theme.coral
        onTyping: game.StartTyperSound()
        onTyped: game.StopTyperSound()
    }

    AnswerColumn { id: answers; localX: 116; localY: -102; recolorsText: true; slidesIn: false }

    ListenButton { id: listen; localX: -520; localY: 72; color: Theme.coral; onClicked: game.PlayAudioCurentQuestion() }
    ScoreCounter { id: rights; localX: -520; localY: -112 }
    ScoreCounter { id: wrongs; localX: -520; localY: -236; correct: false }

    EndPanel {
        id: end
        onProceed: game.NextPart()

        ScoreRow { rightCount: rights.label.text; wrongCount: wrongs.label.text }
    }

    MainButton { id: mainButton; text: "Đáp Án"; onClicked: game.AutoChooseRightAnswer() }
}
