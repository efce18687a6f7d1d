import QtQuick
import Zor.Lesson
import Zor.Ui

SlideCountDownPanel {
    visible: false
    width: badge.width
    height: badge.height
    text: badge.label

    TimeBadge { id: badge; icon: "play"; color: Theme.sun }
}
