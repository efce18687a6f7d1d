import QtQuick
import Zor.Platform
import Zor.Ui

// One of the pictures in assets/icons, in any colour.
Picture {
    property string name
    property real size: 40

    source: name ? "icons/" + name : ""
    color: Theme.ink
    width: size
    height: size
}
