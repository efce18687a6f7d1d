import QtQuick
import Zor.Platform
import Zor.Ui

// A rounded bar that fills from the left to its `fillAmount`.
Graphic {
    id: bar

    property color trackColor: Theme.sand

    color: Theme.leaf
    fillAmount: 0
    implicitWidth: 480
    implicitHeight: 32

    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(fillAmount * 100) + "%"

    Box {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
    }

    Box {
        visible: bar.fillAmount > 0
        width: height + (parent.width - height) * Math.min(1, bar.fillAmount)
        height: parent.height
        radius: height / 2
        color: bar.color

        Box {
            x: parent.height / 3
            y: parent.height / 6
            width: parent.width - 2 * x
            height: parent.height / 5
            radius: height / 2
            color: "#55FFFFFF"
        }
    }
}
