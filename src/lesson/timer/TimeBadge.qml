import QtQuick
import Zor.Ui

// A clock sign and a time.
Card {
    id: badge

    readonly property alias label: time
    property string icon: "clock"

    width: time.x + Math.max(time.implicitWidth, 112) + 2 * Theme.gap
    height: 72
    radius: Theme.radius
    borderWidth: 3

    Icon { x: 2 * Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: badge.icon }
    Title { id: time; x: 68; height: parent.height; text: "--:--" }
}
