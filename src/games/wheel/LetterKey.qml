import QtQuick
import Zor.Platform
import Zor.Ui
import Zor.Games.Wheel

// A key of the letter board. A letter once picked stays grey for the rest of the game.
ItemChar {
    id: key

    width: 70
    height: 78
    charText: letter
    bg: face
    chooseObject: choosing
    block: used
    choosed: Theme.disabled
    rightColor: Theme.deepLeaf
    wrongColor: Theme.deepCoral

    Graphic { id: face; color: Theme.primary }

    UIButton {
        id: button
        anchors.fill: parent
        text: letter.text
        onClicked: key.ExecuteFirst()

        ButtonFace {
            // A key that cannot be used yet is pale.
            readonly property color solid: Qt.rgba(face.color.r, face.color.g, face.color.b, 1)

            button: button
            color: face.color.a < 1 ? Qt.tint(solid, "#A6FFFFFF") : solid
            greysOut: false
            radius: 20

            Title {
                id: letter
                anchors.fill: parent
                fontSize: 38
                color: face.color.a < 1 || face.color.hslLightness > 0.7 ? Theme.softInk : Theme.white
            }
        }
    }

    SceneObject {
        id: choosing
        anchors.fill: parent
        visible: false

        Box {
            anchors.fill: parent
            anchors.margins: -6
            radius: 26
            color: "transparent"
            border.width: 5
            border.color: Theme.sun
        }
    }

    Blocker { id: used; visible: false }
}
