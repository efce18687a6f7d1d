import QtQuick
import Zor.Platform
import Zor.Ui

// A short notice near the foot of the screen. Its service gives it the size of its text; it takes no touches.
SceneObject {
    id: toast
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 8 * Theme.gap
    visible: false

    Accessible.role: Accessible.AlertMessage
    Accessible.name: words.text

    Box {
        anchors.fill: parent
        anchors.leftMargin: -2 * Theme.gap
        anchors.rightMargin: -2 * Theme.gap
        radius: Theme.cardRadius
        color: Theme.ink
        border.width: 4
        border.color: Theme.white
    }

    Label {
        id: words
        anchors.fill: parent
        anchors.margins: Theme.gap
        color: Theme.white
    }

    NumberAnimation on scale { from: 0.8; to: 1; duration: 200; easing.type: Easing.OutBack }
}
