import QtQuick
import Zor.Platform

SceneObject {
    anchors.fill: parent

    Picture { source: "mascot/wave"; localY: 0 }
}
