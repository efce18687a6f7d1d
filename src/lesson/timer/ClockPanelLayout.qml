import QtQuick
import Zor.Lesson

ClockPanel {
    width: badge.width
    height: badge.height
    text: badge.label

    TimeBadge { id: badge }
}
