import QtQuick
import Zor.Games.FindPicture
import Zor.Platform
import Zor.Ui

// The pieces over the hidden picture, each in a colour of its own with its number.
BoxSlice {
    id: board

    anchors.fill: parent
    piece: Component {
        SliceItem {
            id: slice

            readonly property var tones: [Theme.primary, Theme.grape, Theme.leaf, Theme.coral, "#1F8F86", "#C2571D"]

            container: tile
            face: paint
            indexLabel: number

            Graphic { id: paint; color: slice.tones[slice.tone % slice.tones.length] }

            Button {
                id: tile
                localX: 0
                localY: 0
                width: slice.width
                height: slice.height
                onClicked: slice.ExecuteFirst()

                Box {
                    anchors.fill: parent
                    color: tile.hovered ? Qt.lighter(paint.color, 1.12) : paint.color
                    border.width: 3
                    border.color: Theme.white
                }

                Box {
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height) * 0.62
                    height: width
                    radius: width / 2
                    color: "#33FFFFFF"
                }

                Title {
                    id: number
                    anchors.fill: parent
                    shrink: true
                    fontSize: Math.min(96, tile.height * 0.5)
                    color: Theme.white
                }
            }
        }
    }
}
