pragma ComponentBehavior: Bound
import QtQuick
import Zor.Ui

// A shower of paper over its parent, once each time it is shown.
Item {
    id: confetti

    readonly property var colors: [Theme.sun, Theme.coral, Theme.leaf, Theme.sky, Theme.grape, Theme.white]
    property real progress: 1

    // The same scatter every time, without drawing on the games' random numbers.
    function scatter(seed: real): real {
        const wave = Math.sin(seed * 12.9898) * 43758.5453;
        return wave - Math.floor(wave);
    }

    anchors.fill: parent
    onVisibleChanged: visible ? fall.restart() : fall.complete()

    Repeater {
        model: 48

        Rectangle {
            required property int index
            readonly property real luck: confetti.scatter(index + 1)
            readonly property real column: confetti.scatter(index + 101)

            visible: confetti.progress < 1
            x: column * confetti.width + 40 * Math.sin(9 * confetti.progress + index)
            y: -40 - 700 * luck + confetti.progress * (confetti.height + 760 + 60 * (index % 7))
            width: 22
            height: 14
            rotation: 720 * confetti.progress * (luck - 0.5) + 40 * index
            antialiasing: true
            color: confetti.colors[index % 6]
        }
    }

    NumberAnimation { id: fall; target: confetti; property: "progress"; from: 0; to: 1; duration: 3600 }
}
