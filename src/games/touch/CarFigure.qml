pragma ComponentBehavior: Bound
import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// A car with the letter of its option on the door, built so that its wheels turn. "CarRun" drives forward with a
// puff of smoke, "CarIdle" waits with its engine ticking over, "CarBack" reverses, and "CarCongratulation" hops for joy.
Animator {
    id: car

    property int slot
    property alias body: paint
    // The part of the car's holder's scale that its drawing undoes.
    property real drawnScale: 1
    readonly property real unit: width / 440
    readonly property bool rolling: playing === "CarRun" || playing === "CarCongratulation"
    property real turn: 0
    property real bounce: 0
    property real hop: 0

    signal touched

    width: 300
    height: 300 * unit
    onPlayingChanged: {
        bounce = 0;
        hop = 0;
    }

    Button {
        anchors.fill: parent
        text: "Xe " + String.fromCharCode(65 + car.slot)
        onClicked: car.touched()
    }

    Item {
        anchors.fill: parent
        scale: car.drawnScale
        transform: Translate { y: -car.bounce - car.hop }

        Picture {
            visible: car.playing === "CarRun"
            x: -70 * car.unit
            y: 170 * car.unit
            width: 120 * car.unit
            height: 80 * car.unit
            opacity: 0.5 + 0.5 * Math.sin(car.turn * Math.PI / 180)
            source: "games/touch/puff"
        }

        Picture { id: paint; anchors.fill: parent; detail: 1.4 }

        Box {
            x: 220 * car.unit - width / 2
            y: 176 * car.unit - height / 2
            width: 64 * car.unit
            height: width
            radius: width / 2
            color: Theme.white
            border.width: 4 * car.unit
            border.color: Theme.ink

            Title { anchors.fill: parent; text: String.fromCharCode(65 + car.slot); fontSize: 44 * car.unit }
        }

        Repeater {
            model: [114, 330]

            Picture {
                required property int modelData
                x: (modelData - 50) * car.unit
                y: (238 - 50) * car.unit
                width: 100 * car.unit
                height: width
                rotation: car.turn
                source: "games/touch/wheel"
            }
        }

        Repeater {
            model: car.playing === "CarCongratulation" ? [[40, 40], [400, 30], [220, -20]] : []

            Picture {
                required property var modelData
                x: modelData[0] * car.unit - width / 2
                y: modelData[1] * car.unit - height / 2
                width: 70 * car.unit
                height: width
                rotation: car.turn / 2
                source: "ui/star-on"
            }
        }
    }

    NumberAnimation {
        target: car
        property: "turn"
        running: car.rolling && car.playing !== "CarBack"
        from: 0
        to: 360
        duration: 700
        loops: Animation.Infinite
    }

    NumberAnimation {
        target: car
        property: "turn"
        running: car.playing === "CarBack"
        from: 360
        to: 0
        duration: 700
        loops: Animation.Infinite
    }

    SequentialAnimation {
        running: car.playing === "CarRun" || car.playing === "CarBack"
        loops: Animation.Infinite

        NumberAnimation { target: car; property: "bounce"; to: 5 * car.unit; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: car; property: "bounce"; to: 0; duration: 160; easing.type: Easing.InQuad }
    }

    Delay {
        visible: car.playing === "CarIdle"
        seconds: 2.2 + 0.5 * car.slot
        repeat: true
        onTriggered: idle.restart()
    }

    SequentialAnimation {
        id: idle
        loops: 3

        NumberAnimation { target: car; property: "bounce"; to: 4 * car.unit; duration: 90 }
        NumberAnimation { target: car; property: "bounce"; to: 0; duration: 90 }
    }

    SequentialAnimation {
        running: car.playing === "CarCongratulation"
        loops: Animation.Infinite

        NumberAnimation { target: car; property: "hop"; to: 40 * car.unit; duration: 260; easing.type: Easing.OutQuad }
        NumberAnimation { target: car; property: "hop"; to: 0; duration: 260; easing.type: Easing.InQuad }
        NumberAnimation { target: car; property: "hop"; to: 0; duration: 300 }
    }
}
