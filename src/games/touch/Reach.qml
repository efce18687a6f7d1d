import QtQuick
import Zor.Platform

// A holder whose children travel `reach` times as far as the game moves them, so that a game's short, fixed moves
// take them out of sight on any screen. A child undoes the scale with `1 / reach` of its own.
SceneObject {
    property real reach: 1

    width: 0
    height: 0
    scaleX: reach
    scaleY: reach
}
