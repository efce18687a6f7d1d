import QtQuick
import Zor.Platform
import Zor.Ui

// How many questions are still to come, the one shown included.
Item {
    readonly property alias label: count

    height: 88

    Label {
        width: parent.width - coin.width - Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        text: "Câu hỏi còn lại"
        fontSize: Theme.bodySize
        bold: true
        color: Theme.softInk
        alignment: Qt.AlignLeft | Qt.AlignVCenter
    }

    Box {
        id: coin
        anchors.right: parent.right
        width: 88
        height: 88
        radius: 44
        color: Theme.sun
        border.width: 5
        border.color: Theme.white

        Title { id: count; anchors.fill: parent; anchors.margins: Theme.gap; shrink: true; fontSize: 48 }
    }
}
