import QtQuick
import Zor.Lesson
import Zor.Platform

PartTitleVideoPanel {
    anchors.fill: parent
    visible: false
    videoPlayer: player
    title: banner.label

    VideoPlayer { id: player; anchors.fill: parent; crop: true }
    TitleBanner { id: banner; visible: player.showing; localY: 0 }
}
