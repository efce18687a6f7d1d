import QtQuick
import QtQuick.Shapes
import Zor.Platform
import Zor.Ui

// The dial that runs down on a chosen answer.
Graphic {
    id: dial

    visible: false
    opacity: fillAmount > 0 ? 1 : 0
    width: 72
    height: width
    color: Theme.sun

    Box {
        anchors.fill: parent
        radius: width / 2
        color: Theme.white
        border.width: 5
        border.color: Theme.ink
    }

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            strokeColor: "transparent"
            fillColor: dial.color
            startX: dial.width / 2
            startY: dial.width / 2

            PathAngleArc {
                moveToStart: false
                centerX: dial.width / 2
                centerY: dial.width / 2
                radiusX: dial.width / 2 - 9
                radiusY: dial.width / 2 - 9
                startAngle: -90
                sweepAngle: -360 * dial.fillAmount
            }
        }
    }

    Box {
        x: (parent.width - width) / 2
        y: parent.height / 2 - height
        width: 6
        height: parent.height / 2 - 11
        radius: 3
        color: Theme.ink
        transformOrigin: Item.Bottom
        rotation: -360 * dial.fillAmount
    }
}
