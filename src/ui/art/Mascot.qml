import QtQuick
import Zor.Platform
import Zor.Ui

// The baby buffalo, alive. It greets in bursts and rests in between, so a screen it stands on is mostly still.
SceneObject {
    id: mascot

    enum Pose { Stand, Wave, Cheer, Read }

    property int pose: Mascot.Wave
    property real size: 400
    // The layers are drawn on a canvas of 600.
    readonly property real unit: size / 600
    // Swings between 0 and 1 during a burst.
    property real beat: 0
    property bool blinking: false

    component Part: Picture {
        id: part

        property string name
        property point pivot
        property real angle

        anchors.fill: parent
        source: "mascot/part-" + name
        transform: Rotation {
            origin.x: part.pivot.x * part.width / 600
            origin.y: part.pivot.y * part.width / 600
            angle: part.angle
        }
    }

    width: size
    height: size
    onVisibleChanged: if (!visible) burst.complete()

    Part { name: "shadow" }

    Item {
        width: parent.width
        height: parent.height
        y: mascot.pose === Mascot.Cheer ? -44 * mascot.unit * mascot.beat : 0

        Part { name: "tail"; pivot: Qt.point(385, 495); angle: -15 * mascot.beat }
        Part { name: "body" }
        Part {
            name: "arm-left"
            visible: mascot.pose !== Mascot.Read
            pivot: Qt.point(226, 408)
            angle: mascot.pose === Mascot.Cheer ? 80 + 22 * mascot.beat : 0
        }
        Part {
            name: "arm-right"
            visible: mascot.pose !== Mascot.Read
            pivot: Qt.point(374, 408)
            angle: mascot.pose === Mascot.Stand ? 0 : -76 - 26 * mascot.beat
        }
        Part { name: "book"; visible: mascot.pose === Mascot.Read }

        Item {
            anchors.fill: parent
            transform: Rotation {
                origin.x: 300 * mascot.unit
                origin.y: 370 * mascot.unit
                angle: mascot.pose === Mascot.Wave ? -4 - 3 * mascot.beat : 3 * mascot.beat
            }

            Part { name: "head" }
            Part { name: mascot.pose === Mascot.Cheer ? "eyes-happy" : mascot.blinking ? "eyes-closed" : "eyes" }
            Part { name: mascot.pose === Mascot.Wave || mascot.pose === Mascot.Cheer ? "mouth-open" : "mouth" }
        }
    }

    SequentialAnimation {
        id: burst
        loops: 3

        NumberAnimation { target: mascot; property: "beat"; to: 1; duration: 260; easing.type: Easing.OutQuad }
        NumberAnimation { target: mascot; property: "beat"; to: 0; duration: 260; easing.type: Easing.InQuad }
    }

    Delay { seconds: 0.2; onTriggered: burst.restart() }
    Delay { seconds: 7; repeat: true; onTriggered: burst.restart() }
    Delay { seconds: 3.4; repeat: true; onTriggered: mascot.blinking = true }
    Delay { visible: mascot.blinking; seconds: 0.13; onTriggered: mascot.blinking = false }
}
