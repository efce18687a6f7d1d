import QtQuick
import Zor.Ui

// Switches one channel of the part's music off and on.
IconButton {
    id: button

    readonly property alias picture: sign

    visible: false
    color: Theme.grape

    UIFrameCacheSprite {
        id: sign
        localY: button.pressed ? -2 : Theme.lip / 2
        width: 40
        height: 40
        source: "icons/music"
        frames: ["icons/music-off", "icons/music"]
    }
}
