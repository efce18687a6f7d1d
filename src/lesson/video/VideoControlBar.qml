import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

// The bar along the bottom of a video: play/pause, the timeline and the time. It stands on a thin anchor at the
// screen's bottom edge, and is shown at local y 55 and slid out of sight at -55.
VideoControls {
    id: bar

    // The player, and the large sign that shows while it is paused.
    required property VideoPlayer player
    required property SceneObject sign

    localY: 55
    width: Math.min(1200, parent.width - 2 * Theme.edge - 2 * Theme.gap)
    height: 92
    videoPlayer: player
    seeker: timeline
    seekerDrag: drag
    timer: time
    centerButton: sign
    pauseButton: pause
    playButton: play

    Card { anchors.fill: parent; radius: height / 2; color: Theme.paper }

    Item {
        id: toggle
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72 + Theme.lip

        IconButton { id: pause; anchors.fill: parent; size: 72; icon: "pause"; text: "Tạm dừng"; onClicked: bar.SwitchVideoState() }
        IconButton { id: play; anchors.fill: parent; size: 72; icon: "play"; text: "Phát"; color: Theme.leaf; visible: false; onClicked: bar.SwitchVideoState() }
    }

    Slider {
        id: timeline
        name: "Thời gian phim"
        anchors { left: toggle.right; leftMargin: 2 * Theme.gap; right: time.left; rightMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
    }
    SliderDrag { id: drag; slider: timeline }

    Title {
        id: time
        anchors { right: parent.right; rightMargin: 4 * Theme.gap; verticalCenter: parent.verticalCenter }
        width: 110
        height: 48
        text: "00:00"
        fontSize: Theme.bodySize
        alignment: Qt.AlignRight | Qt.AlignVCenter
    }
}
