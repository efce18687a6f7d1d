import QtQuick
import Zor.Platform
import Zor.Ui

// The place of the page dots: along the bottom, clear of the lesson's corner buttons.
SceneObject {
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: Math.min(1000, parent.width - 2 * Theme.edge)
    height: 8 * Theme.gap
}
