import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

SplashScene {
    anchors.fill: parent
    messageLabel: status
    sliderContainer: progress
    slider: bar
    updateAssetRef: "layouts/UpdateMarkerLayout"

    Backdrop { source: "backgrounds/schoolyard" }

    Picture {
        source: "brand/logo"
        width: 560
        height: 280
        localX: 16
        localY: 210

        NumberAnimation on scale { from: 0.6; to: 1; duration: 600; easing.type: Easing.OutBack }
    }

    Mascot { size: 420; localY: -128 }

    Card {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6 * Theme.gap
        width: 760
        height: progress.visible ? 136 : 88

        Label {
            id: status
            x: 4 * Theme.gap
            y: 1.5 * Theme.gap
            width: parent.width - 2 * x
            height: 64
            shrink: true
            text: "Đang kết nối với máy chủ..."
        }

        SceneObject {
            id: progress
            visible: false
            x: 5 * Theme.gap
            y: 10 * Theme.gap
            width: parent.width - 2 * x
            height: bar.height

            Slider { id: bar; width: parent.width; interactable: false; color: Theme.leaf; name: status.text }
        }
    }
}
