import QtQuick
import Zor.Platform
import Zor.Ui

// The bar along the right edge of a ScrollView, ListView or GridView. It shows only when there is more to see.
MouseArea {
    id: bar

    required property Flickable target
    readonly property real range: target.contentHeight - target.height

    function follow(pointerY: real) {
        const share = (pointerY - handle.height / 2) / Math.max(1, height - handle.height);
        target.contentY = target.originY + Math.max(0, Math.min(1, share)) * range;
    }

    visible: range > 1
    x: target.width - width
    width: 3 * Theme.gap
    height: target.height
    hoverEnabled: true
    preventStealing: true
    onPressed: mouse => follow(mouse.y)
    onPositionChanged: mouse => { if (pressed) follow(mouse.y); }

    Box {
        id: handle
        anchors.horizontalCenter: parent.horizontalCenter
        y: (bar.height - height) * Math.max(0, Math.min(1, (bar.target.contentY - bar.target.originY) / Math.max(1, bar.range)))
        width: bar.pressed || bar.containsMouse ? 14 : 10
        height: Math.max(48, bar.height * bar.height / Math.max(1, bar.target.contentHeight))
        radius: width / 2
        color: bar.pressed ? Theme.primary : Theme.softInk
        opacity: 0.55
    }
}
