import QtQuick
import Zor.Platform
import Zor.Ui

// Shows which control has the keyboard. `around` is that control's corner radius.
Box {
    property real around: Theme.radius

    anchors.fill: parent
    anchors.margins: -Theme.gap
    radius: around + Theme.gap
    color: "transparent"
    border.width: 4
    border.color: Theme.grape
}
