import QtQuick
import Zor.Lesson
import Zor.Ui

PhotoSlidePanel {
    anchors.fill: parent
    visible: false
    uiPhotoSlide: slideshow

    Backdrop { source: "backgrounds/paper" }
    UIPhotoSlideLayout { id: slideshow }
}
