import QtQuick
import Zor.Ui

// A ring that turns while something is being waited for.
Rotator {
    property alias color: ring.color
    property alias size: ring.size

    width: ring.size
    height: ring.size
    isClockwise: true

    Icon { id: ring; name: "spinner"; size: 56; color: Theme.primary }
}
