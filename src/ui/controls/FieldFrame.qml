import QtQuick
import Zor.Platform
import Zor.Ui

// The box of a form field, with its looks for hover, focus and disabled.
Box {
    property bool focused

    anchors.fill: parent
    radius: 20
    color: enabled ? Theme.white : Theme.disabled
    border.width: focused ? 4 : 3
    border.color: focused ? Theme.primary : hover.hovered && enabled ? Theme.sky : Theme.line

    HoverHandler { id: hover }
}
