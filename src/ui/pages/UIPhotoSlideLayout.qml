import QtQuick
import Zor.Platform
import Zor.Ui

// A slideshow that fills its parent, with each picture fitted whole inside it.
UIPhotoSlide {
    anchors.fill: parent
    contentView: pages
    dotView: dots
    showDot: true
    dotActiveRef: "ui/dot-active"
    dotInactiveRef: "ui/dot-inactive"
    fadeDuration: 0.4
    itemTemplate: Component {
        Picture { anchors.fill: parent }
    }

    SceneObject {
        id: pages
        anchors.fill: parent
    }

    DotRow { id: dots }
}
