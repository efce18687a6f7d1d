pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Zor.Platform
import Zor.Ui
import Zor.Games.Wheel

// The prize wheel on its stand: the slices that the widget generates, their pins and words, the flapping pointer at
// the wheel's left, and the ring that shines while a team waits to spin.
SpinWheelManager {
    id: spin

    readonly property real radius: 240
    readonly property real labelRadius: 150

    width: 2 * radius + 60
    height: 2 * radius + 60
    wheel: disc
    handle: pointer
    effectImage: ring
    beepSoundRef: "sounds/wheel-tick"
    randomColor: false
    spinSpeed: 620
    minSpinSpeed: 50
    spinRounds: 5

    Picture {
        localY: -190
        width: 2 * spin.radius
        height: 300
        source: "games/wheel/stand"
    }

    Graphic {
        id: ring
        localX: 0
        width: 2 * spin.radius + 52
        height: width

        Picture { anchors.fill: parent; source: "games/wheel/ring"; color: ring.color }
    }

    SceneObject {
        id: disc
        objectName: "wheel"
        localX: 0
        width: 2 * spin.radius
        height: width

        Picture { anchors.fill: parent; source: "games/wheel/rim" }

        Item {
            id: slices
            readonly property real centre: disc.width / 2
            readonly property real reach: spin.radius - 22

            anchors.fill: parent
        }

        Repeater {
            model: spin.generated

            Item {
                id: slice
                required property var modelData
                required property int index
                readonly property real middle: modelData.middle * Math.PI / 180
                readonly property real edge: modelData.from * Math.PI / 180

                anchors.fill: parent

                Shape {
                    anchors.fill: parent
                    antialiasing: true

                    ShapePath {
                        strokeColor: Theme.white
                        strokeWidth: 5
                        joinStyle: ShapePath.RoundJoin
                        fillColor: slice.modelData.color
                        startX: slices.centre
                        startY: slices.centre

                        PathAngleArc {
                            moveToStart: false
                            centerX: slices.centre
                            centerY: slices.centre
                            radiusX: slices.reach
                            radiusY: slices.reach
                            startAngle: -slice.modelData.from
                            sweepAngle: -slice.modelData.sweep
                        }
                        PathLine { x: slices.centre; y: slices.centre }
                    }
                }

                // The pin on the slice's first edge.
                Box {
                    x: slices.centre + (slices.reach - 2) * Math.cos(slice.edge) - width / 2
                    y: slices.centre - (slices.reach - 2) * Math.sin(slice.edge) - height / 2
                    width: 22
                    height: 22
                    radius: 11
                    color: Theme.white
                    border.width: 4
                    border.color: Theme.sun
                }

                // Read from the rim inwards, so the slice at the pointer reads level.
                Label {
                    objectName: "slice " + slice.index
                    x: slices.centre + spin.labelRadius * Math.cos(slice.middle) - width / 2
                    y: slices.centre - spin.labelRadius * Math.sin(slice.middle) - height / 2
                    width: 150
                    height: 58
                    rotation: 180 - slice.modelData.middle
                    shrink: true
                    minimumFontSize: 14
                    text: slice.modelData.text
                    fontFamily: Theme.titleFont
                    bold: true
                    fontSize: 30
                    color: Theme.textOn(slice.modelData.color)
                }
            }
        }
    }

    SceneObject {
        id: pointer
        objectName: "pointer"
        localX: -spin.radius - 16
        localY: 0
        width: 40
        height: 40

        Picture {
            x: -24
            y: (parent.height - height) / 2
            width: 104
            height: 72
            source: "games/wheel/pointer"
        }
    }
}
