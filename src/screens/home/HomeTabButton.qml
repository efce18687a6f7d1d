import QtQuick
import Zor.Platform
import Zor.Ui

// A tab on the top board of the bookcase. The tab manager shows one of its two looks, and makes its sound.
Button {
    id: tab

    property string icon
    readonly property alias activeImg: active
    readonly property alias inactiveImg: inactive

    component Look: SceneObject {
        id: look

        required property Button of
        required property string icon
        property color color

        anchors.fill: parent

        ButtonFace {
            id: face
            button: look.of
            color: look.color

            Row {
                anchors.centerIn: parent
                spacing: 1.5 * Theme.gap

                Icon { anchors.verticalCenter: parent.verticalCenter; name: look.icon; color: face.textColor }
                Title { text: look.of.text; fontSize: Theme.buttonSize; color: face.textColor; Accessible.ignored: true }
            }
        }
    }

    width: 224
    height: Theme.controlHeight + Theme.lip

    Look { id: active; of: tab; icon: tab.icon; color: Theme.primary; visible: false }
    Look { id: inactive; of: tab; icon: tab.icon; color: Theme.paper }
}
