import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// A shape with a face on a card. "ShapeIdle" breathes and blinks now and then; "ShapeShake" wobbles with joy or
// surprise. The game flips it by its width and sets the face.
Animator {
    id: card

    property int slot
    property string kind
    readonly property alias face: face
    readonly property alias icon: icon
    property real tilt: 0
    property real bob: 0
    property bool blinking: false

    signal touched

    width: 230
    height: 230
    onPlayingChanged: {
        tilt = 0;
        bob = 0;
        blinking = false;
        if (playing === "ShapeShake")
            wobble.restart();
    }

    Button {
        anchors.fill: parent
        text: "Hình " + (card.slot + 1)
        onClicked: card.touched()
    }

    Item {
        anchors.fill: parent
        transform: [
            Rotation { origin.x: card.width / 2; origin.y: card.height; angle: card.tilt },
            Translate { y: -card.bob }
        ]

        Picture { anchors.fill: parent; anchors.margins: -8; source: "games/touch/card" }

        Picture {
            id: icon
            localY: 6
            width: 172
            height: 172
            detail: 1.75 * 1.5
            source: "games/touch/shape-" + card.kind
        }

        Item {
            anchors.fill: parent
            visible: !card.blinking

            // Until the game has its faces, the smiling one.
            Picture { id: face; localY: card.kind === "triangle" ? -22 : 0; width: 124; height: 124; detail: 2.6; source: "games/touch/face-smile" }
        }

        Picture {
            visible: card.blinking
            localX: face.localX
            localY: face.localY
            width: face.width
            height: face.height
            scaleX: face.scaleX
            scaleY: face.scaleY
            opacity: face.opacity
            source: "games/touch/face-blink"
        }
    }

    Delay {
        visible: card.playing === "ShapeIdle"
        seconds: 2.6 + card.slot * 0.7
        repeat: true
        onTriggered: {
            card.blinking = true;
            breath.restart();
        }
    }

    Delay { visible: card.blinking; seconds: 0.13; onTriggered: card.blinking = false }

    SequentialAnimation {
        id: breath

        NumberAnimation { target: card; property: "bob"; to: 14; duration: 260; easing.type: Easing.OutQuad }
        NumberAnimation { target: card; property: "bob"; to: 0; duration: 340; easing.type: Easing.OutBounce }
    }

    Delay { visible: card.playing === "ShapeShake"; seconds: 2; repeat: true; onTriggered: wobble.restart() }

    SequentialAnimation {
        id: wobble

        NumberAnimation { target: card; property: "tilt"; to: -9; duration: 90 }
        NumberAnimation { target: card; property: "tilt"; to: 9; duration: 180 }
        NumberAnimation { target: card; property: "tilt"; to: -6; duration: 160 }
        NumberAnimation { target: card; property: "tilt"; to: 4; duration: 140 }
        NumberAnimation { target: card; property: "tilt"; to: 0; duration: 110 }
    }
}
