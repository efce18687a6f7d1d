import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

// Pictures and videos of one part, mixed. The dots tell pictures from videos by their shape.
PhotoSlideVideoPanel {
    id: panel
    anchors.fill: parent
    visible: false
    uiPhotoSlide: slideshow
    videoPlayer: player
    videoControl: bar
    videoControl2: tapArea
    slideView: slides
    dotView: dots
    dotActiveRef: "ui/dot-active"
    dotInactiveRef: "ui/dot-inactive"
    dotVActiveRef: "ui/dot-video-active"
    dotVInactiveRef: "ui/dot-video-inactive"

    Backdrop { source: "backgrounds/paper" }

    SceneObject {
        id: slides
        anchors.fill: parent

        UIPhotoSlide {
            id: slideshow
            anchors.fill: parent
            contentView: pages
            // The panel's own row shows pictures and videos alike; these dots only count the pictures.
            dotView: countedDots
            showDot: true
            fadeDuration: 0.4
            itemTemplate: Component {
                Picture { anchors.fill: parent }
            }

            SceneObject { id: pages; anchors.fill: parent }
            SceneObject { id: countedDots; visible: false; width: 1000 }
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.ink; visible: player.visible }
    VideoPlayer { id: player; anchors.fill: parent; visible: false }
    // A tap on the film pauses or plays it. The sign goes with the film.
    SceneObject {
        id: tapArea
        anchors.fill: parent
        visible: false

        TapHandler { onTapped: panel.SwitchVideoState() }
        PlaySign { id: sign; onClicked: panel.SwitchVideoState() }
    }

    DotRow { id: dots; anchors.bottomMargin: bar.visible ? 120 : 0 }

    Item {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0

        VideoControlBar { id: bar; player: player; sign: sign; visible: false; onTimelineMoved: time => panel.OnChangedTimeVideo(time) }
    }
}
