import QtQuick
import Zor.Platform
import Zor.Services
import Zor.Ui

// For older pupils: the plain, squarer cover of a textbook, with a ruled border.
LessonCard {
    id: card

    picture: "cards/lesson-major"
    paper: Qt.tint(Theme.white, Qt.alpha(Theme.grape, 0.07))
    accent: Theme.ink
    roundness: 12
    nameSize: Theme.questionSize

    Box {
        x: 28
        y: card.pictureBottom + 4
        width: parent.width - 2 * x
        height: parent.height - y - x
        radius: card.roundness
        color: "transparent"
        border.width: 3
        border.color: Qt.alpha(Theme.grape, 0.4)
    }
}
