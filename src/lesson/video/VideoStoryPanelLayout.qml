import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

// A video part: the film fills the screen, letterboxed on the lesson's ink.
VideoStoryPanel {
    id: panel
    anchors.fill: parent
    visible: false
    videoPlayer: player
    videoControl: bar

    Rectangle { anchors.fill: parent; color: Theme.ink }
    VideoPlayer { id: player; anchors.fill: parent }
    PlaySign { id: sign; onClicked: panel.SwitchVideoState() }

    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0

        VideoControlBar { id: bar; player: player; sign: sign; onTimelineMoved: time => panel.OnVideoTimeChanged(time) }
    }
}
