import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

OutlineItem {
    id: entry

    readonly property bool current: tick.visible

    width: 432
    height: 84
    check: tick
    uncheck: ring
    title: words
    hoverFont: Theme.titleFont
    onClicked: OnClick()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: Click()

    Box {
        anchors { fill: parent; topMargin: 4; bottomMargin: 4 }
        radius: 20
        color: entry.pressed ? Theme.sky : entry.current ? "#FFEDB8" : entry.hovered ? Theme.mist : Theme.white
        border.width: entry.activeFocus || entry.current ? 4 : 2
        border.color: entry.activeFocus ? Theme.grape : entry.current ? Theme.sun : Theme.line
    }

    Label {
        id: words
        anchors { fill: parent; margins: 4; leftMargin: 2.5 * Theme.gap; rightMargin: 8 * Theme.gap }
        shrink: true
        minimumFontSize: 20
        fontSize: 27
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        Accessible.ignored: true
    }

    Icon { id: ring; localX: 180; name: "circle"; size: 32; color: "#C9B88F" }

    SceneObject {
        id: tick
        localX: 180
        width: 44
        height: 44

        Box { anchors.fill: parent; radius: width / 2; color: Theme.deepLeaf }
        Icon { anchors.centerIn: parent; name: "check"; size: 28; color: Theme.white }
    }
}
