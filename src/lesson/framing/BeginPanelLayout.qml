import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

// The lesson's number and name arrive on the plate that the grade's clip leaves for them. Where they stand, their
// colours and their entrance are the behaviour's, by grade.
BeginPanel {
    anchors.fill: parent
    visible: false
    videoPlayer: player
    // Grades 1 to 12; a higher one takes the last.
    videoAssetRefs: ["clips/begin-1", "clips/begin-1", "clips/begin-1", "clips/begin-2", "clips/begin-3",
        "clips/begin-3", "clips/begin-2", "clips/begin-4", "clips/begin-3", "clips/begin-5", "clips/begin-5",
        "clips/begin-3"]
    thematicClipAssetRef: "clips/begin-topic"
    lessonNumberLabel: number
    lessonNameLabel: name
    thematicTitleLabel: topicTitle
    thematicNameLabel: topicName

    VideoPlayer { id: player; anchors.fill: parent; crop: true }

    Title { id: number; width: 900; height: 90; shrink: true; fontSize: Theme.headlineSize; opacity: 0 }
    Title { id: name; width: 1100; height: 200; shrink: true; fontSize: 76; opacity: 0 }

    Title {
        id: topicTitle
        localX: 200
        localY: 165
        width: 800
        height: 60
        shrink: true
        text: "Chủ đề"
        fontSize: Theme.titleSize
        color: "#7A2E5C"
        opacity: 0
    }
    Title {
        id: topicName
        localX: 200
        localY: 108
        width: 800
        height: 70
        shrink: true
        fontSize: Theme.headlineSize
        color: "#7A2E5C"
        opacity: 0
    }
}
