import QtQuick
import Zor.Platform

// While active, swallows every touch, click, hover and wheel turn over its parent.
SceneObject {
    id: blocker

    readonly property bool blocks: true

    signal tapped

    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onClicked: blocker.tapped()
        onWheel: wheel => wheel.accepted = true
    }
}
