import QtQuick
import Zor.Lesson
import Zor.Platform

// The opening clip. Every grade shares one; topic lessons have one for each school level.
IntroPanel {
    anchors.fill: parent
    visible: false
    videoPlayer: player
    videoAssetRefs: ["clips/intro-grade"]
    thematicClipAssetRefs: ["clips/intro-preschool", "clips/intro-major", "clips/intro-junior"]

    VideoPlayer { id: player; anchors.fill: parent; crop: true }
}
