import QtQuick
import Zor.Platform
import Zor.Ui

// A tick or a cross, so that right and wrong never rest on colour alone.
Box {
    id: mark

    property bool correct: true

    width: 72
    height: width
    radius: width / 2
    color: Theme.white

    Icon {
        anchors.centerIn: parent
        size: mark.width * 0.68
        name: mark.correct ? "check" : "cross"
        color: mark.correct ? Theme.deepLeaf : Theme.deepCoral
    }
}
