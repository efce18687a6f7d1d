pragma ComponentBehavior: Bound
import QtQuick
import Zor.Platform
import Zor.Ui

OptionList {
    id: list

    // The row that carries a tick, or -1.
    property int chosen: -1
    // A tap outside the list then only closes it.
    property bool blocks
    readonly property real rowHeight: 8 * Theme.gap
    // Half a row shows that there is more.
    readonly property real mostRows: 5.5

    visible: false
    sheet: card
    onRowWanted: index => rows.positionViewAtIndex(index, ListView.Contain)

    Blocker {
        visible: list.blocks
        onTapped: list.Close()
    }

    Card {
        id: card
        implicitHeight: Math.min(rows.count, list.mostRows) * list.rowHeight + 2 * Theme.gap
        radius: 20
        color: Theme.white
        borderColor: Theme.sky
        borderWidth: 3

        Blocker { }

        ListView {
            id: rows
            anchors.fill: parent
            anchors.margins: Theme.gap
            clip: true
            currentIndex: -1
            boundsBehavior: Flickable.StopAtBounds
            model: list.labels

            Accessible.role: Accessible.List

            delegate: UIButton {
                id: row

                required property int index
                required property string modelData
                readonly property bool ticked: index === list.chosen

                width: rows.width - (bar.visible ? bar.width : 0)
                height: list.rowHeight
                text: modelData
                activeFocusOnTab: false
                onClicked: list.Pick(index)

                Accessible.role: Accessible.ListItem
                Accessible.name: text
                Accessible.selected: ticked
                Accessible.onPressAction: Click()

                Box {
                    anchors.fill: parent
                    visible: row.pressed || row.hovered || row.index === list.highlighted
                    radius: 14
                    color: row.pressed ? Theme.sky : row.index === list.highlighted ? Theme.mist : Theme.sand
                }

                Label {
                    anchors.fill: parent
                    anchors.leftMargin: 2 * Theme.gap
                    anchors.rightMargin: (row.ticked ? 7 : 2) * Theme.gap
                    shrink: true
                    minimumFontSize: 20
                    alignment: Qt.AlignLeft | Qt.AlignVCenter
                    text: row.text
                    bold: row.ticked
                    Accessible.ignored: true
                }

                Icon {
                    x: parent.width - width - 2 * Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    name: row.ticked ? "check" : ""
                    size: 32
                    color: Theme.primary
                }
            }

            ScrollBar {
                id: bar
                parent: rows
                target: rows
            }
        }
    }
}
