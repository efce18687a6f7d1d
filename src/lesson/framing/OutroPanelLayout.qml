import QtQuick
import Zor.Lesson
import Zor.Platform

// The closing clip, behind which the credits arrive.
OutroPanel {
    anchors.fill: parent
    visible: false
    videoPlayer: player
    videoRefs: ["clips/outro-grade"]
    thematicClipRefs: ["clips/outro-preschool", "clips/outro-major", "clips/outro-junior"]

    VideoPlayer { id: player; anchors.fill: parent; crop: true }
}
