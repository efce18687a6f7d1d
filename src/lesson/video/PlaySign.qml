import QtQuick
import Zor.Platform
import Zor.Ui

// The large round play sign in the middle of a paused video. A tap plays it again.
SceneObject {
    id: sign

    signal clicked

    visible: false
    localX: 0
    localY: 0
    width: 200
    height: 200 + Theme.lip

    IconButton { anchors.fill: parent; size: 200; icon: "play"; text: "Phát tiếp"; color: Theme.sun; onClicked: sign.clicked() }
}
