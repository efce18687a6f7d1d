import QtQuick
import Zor.Games.Frame
import Zor.Games.Tnds
import Zor.Ui

TNDSGame {
    id: game
    anchors.fill: parent
    boxAnswer: answers
    skipButton: mainButton
    rightLabel: rights.label
    wrongLabel: wrongs.label
    mainQuestionLabel: question.label
    endGame: end
    image: scenery
    clickSoundRef: "sounds/click"
    typerSoundRef: "sounds/typing"
    rightSoundRefs: ["sounds/right-1", "sounds/right-2", "sounds/right-3"]
    wrongSoundRefs: ["sounds/wrong-1", "sounds/wrong-2", "sounds/wrong-3"]
    backgroundRefs: ["backgrounds/countryside", "backgrounds/lotus-pond"]
    onQuestionShown: question.type()

    Backdrop { id: scenery; source: game.backgroundRefs[0] }

    QuestionCard { id: question; localY: 288; onTyping: game.StartTyperSound(); onTyped: game.StopTyperSound() }
    AnswerColumn { id: answers; localX: 116; localY: -102; recolorsText: true }

    ScoreCounter { id: rights; localX: -520; localY: 100 }
    ScoreCounter { id: wrongs; localX: -520; localY: -24; correct: false }
    Mascot { localX: -516; localY: -240; size: 280; pose: Mascot.Stand }

    EndPanel {
        id: end
        onProceed: game.NextPart()

        ScoreRow { rightCount: rights.label.text; wrongCount: wrongs.label.text }
    }

    MainButton { id: mainButton; text: "Đáp Án"; onClicked: game.AutoChooseRightAnswer() }
}
