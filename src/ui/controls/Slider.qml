import QtQuick
import Zor.Platform
import Zor.Ui

// A track with a round handle. Without `interactable` it is a progress bar.
SliderBase {
    id: slider

    property string name
    property color color: Theme.primary
    property color trackColor: Theme.line
    property real thickness: interactable ? 16 : 32
    readonly property real share: maxValue > minValue ? Math.max(0, Math.min(1, (value - minValue) / (maxValue - minValue))) : 0

    implicitWidth: 480
    implicitHeight: interactable ? 64 : thickness
    activeFocusOnTab: interactable
    opacity: enabled ? 1 : 0.5

    Accessible.role: interactable ? Accessible.Slider : Accessible.ProgressBar
    Accessible.name: name

    ProgressBar {
        anchors.centerIn: parent
        width: parent.width - parent.height + height
        height: slider.thickness
        color: slider.color
        trackColor: slider.trackColor
        fillAmount: slider.share
        Accessible.ignored: true
    }

    Box {
        visible: slider.interactable
        x: (parent.height - width) / 2 + slider.share * (parent.width - parent.height)
        anchors.verticalCenter: parent.verticalCenter
        width: slider.pressed || hover.hovered ? 52 : 44
        height: width
        radius: width / 2
        color: Theme.white
        border.width: 8
        border.color: slider.color

        FocusRing {
            visible: slider.activeFocus
            around: parent.width / 2
        }
    }

    HoverHandler { id: hover }
}
