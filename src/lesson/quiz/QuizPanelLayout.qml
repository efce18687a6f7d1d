import QtQuick
import Zor.Lesson

QuizPanel {
    anchors.fill: parent
    visible: false
    gameAssetRefs: [
        "layouts/TouchAndVoteLayout",
        "layouts/TouchTheCarGameLayout",
        "layouts/TouchTheChildGameLayout",
        "layouts/TouchTheShapeGameLayout",
        "layouts/FortuneWheelGameLayout",
        "layouts/FindColumnAnswerGameLayout",
        "layouts/FindPictureGameLayout",
        "layouts/TNDSGameLayout",
        "layouts/TNKSGameLayout",
        "layouts/QuizKSGameLayout",
        "layouts/QuizMNGameLayout",
        "layouts/QuizMusicLayout"
    ]
}
