import QtQuick
import Zor.Platform

// The app-wide services. They lie over every scene and outlive it.
SceneObject {
    anchors.fill: parent
}
