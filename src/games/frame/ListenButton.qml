pragma ComponentBehavior: Bound
import QtQuick
import Zor.Ui

// Plays a question's sound again. It is off while the sound plays, and ripples meanwhile.
IconButton {
    id: button

    property real ripple: 0

    size: 120
    color: Theme.grape
    icon: "sound"
    text: "Nghe lại câu hỏi"

    Repeater {
        model: 2

        Rectangle {
            required property int index
            readonly property real wave: (button.ripple + index / 2) % 1

            z: -1
            visible: !button.enabled
            x: (button.size - width) / 2
            y: (button.size - height) / 2
            width: button.size * (1 + 0.7 * wave)
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 6
            border.color: button.color
            opacity: 0.7 * (1 - wave)
        }
    }

    NumberAnimation {
        target: button
        property: "ripple"
        running: !button.enabled
        from: 0
        to: 1
        duration: 1200
        loops: Animation.Infinite
    }
}
