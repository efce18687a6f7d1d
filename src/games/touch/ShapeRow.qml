import QtQuick
import Zor.Platform
import Zor.Ui

// An option of touch the shape: its card's shape and the option's words, on the slot's colour.
SceneObject {
    id: row

    property string kind
    readonly property alias background: plate
    readonly property alias shape: mark
    readonly property alias label: words

    width: 580
    height: 112

    Graphic { id: plate }

    Box {
        y: Theme.lip
        width: parent.width
        height: parent.height
        radius: Theme.cardRadius
        color: Theme.lipOf(plate.color)
    }

    Box {
        width: parent.width
        height: parent.height
        radius: Theme.cardRadius
        color: plate.color
        border.width: 4
        border.color: Theme.white
    }

    Box {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 96
        radius: 48
        color: Theme.white

        Picture { id: mark; anchors.fill: parent; anchors.margins: 10; source: "games/touch/shape-" + row.kind }
    }

    Label {
        id: words
        x: 120
        width: parent.width - x - 3 * Theme.gap
        height: parent.height
        shrink: true
        bold: true
        fontSize: Theme.answerSize
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        color: Theme.textOn(plate.color)
    }
}
