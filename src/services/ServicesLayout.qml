import QtQuick
import Zor.Platform
import Zor.Services

// The app-wide services. They lie over every scene and outlive it.
SceneObject {
    anchors.fill: parent

    AppManager { }
}
