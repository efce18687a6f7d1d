import QtQuick
import Zor.Platform
import Zor.Ui

// The look of every button: a face on a darker lip, which sinks when pressed. Its children lie on the face.
Item {
    id: look

    required property Button button
    property color color: Theme.primary
    property real radius: Theme.radius
    // Off for a button that is only resting, and whose colour still says something.
    property bool greysOut: true
    readonly property bool grey: greysOut && !button.enabled
    readonly property color faceColor: grey ? Theme.disabled : color
    readonly property color textColor: grey ? Theme.softInk : Theme.textOn(color)
    default property alias content: face.data

    anchors.fill: parent

    Accessible.role: Accessible.Button
    Accessible.name: button.text
    Accessible.onPressAction: button.Click()

    FocusRing {
        visible: look.button.activeFocus
        around: look.radius
    }

    Box {
        y: Theme.lip
        width: parent.width
        height: parent.height - Theme.lip
        radius: look.radius
        color: Theme.lipOf(look.faceColor)
    }

    Box {
        id: face
        y: look.button.pressed ? Theme.lip - 2 : look.grey ? Theme.lip / 2 : 0
        width: parent.width
        height: parent.height - Theme.lip
        radius: look.radius
        color: !look.button.hovered ? look.faceColor
             : look.faceColor.hslLightness > 0.9 ? Qt.tint(look.faceColor, "#30FFC53D") : Qt.tint(look.faceColor, "#22FFFFFF")
        border.width: look.faceColor.hslLightness > 0.9 ? 2 : 0
        border.color: Theme.line

        Behavior on y { NumberAnimation { duration: 60 } }
    }
}
