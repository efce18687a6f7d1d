import QtQuick
import Zor.Platform

// The smiling sun of the reveal. The game makes it hop; it beams while it is shown, and blinks once in the air.
SceneObject {
    id: smile

    property bool blinking: false
    // The part of its holder's scale that its drawing undoes.
    property real drawnScale: 1

    visible: false
    width: 220
    height: 220

    Picture {
        anchors.fill: parent
        scale: smile.drawnScale
        transformOrigin: Item.Bottom
        source: "games/touch-and-vote/smile-" + (smile.blinking ? "blink" : "laugh")
    }

    Delay { visible: smile.visible; seconds: 1.1; onTriggered: smile.blinking = true }
    Delay { visible: smile.blinking; seconds: 0.15; onTriggered: smile.blinking = false }
}
