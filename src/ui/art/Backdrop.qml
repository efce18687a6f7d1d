import QtQuick
import Zor.Platform

// A picture that covers its parent at any screen ratio.
Picture {
    anchors.fill: parent
    fillMode: Picture.Crop
}
