import QtQuick
import Zor.Ui

// The teacher's button of a game, at the foot of the design area.
TextButton {
    localY: -436
    width: 320
    height: Theme.childTarget
    fontSize: 36
    color: Theme.sun
}
