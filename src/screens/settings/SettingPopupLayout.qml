import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

// The settings over a lesson. It keeps touches and the remote's keys from the lesson; its owner closes it.
SceneObject {
    id: popup

    signal closeRequested

    anchors.fill: parent
    modal: true
    onVisibleChanged: visible ? entrance.restart() : entrance.complete()
    Keys.onEscapePressed: closeRequested()

    Accessible.role: Accessible.Dialog

    Rectangle { anchors.fill: parent; color: Theme.scrim }
    Blocker {}

    SettingPanelLayout {
        id: panel
        anchors.centerIn: parent
        inPopup: true
        onCloseRequested: popup.closeRequested()
    }

    NumberAnimation { id: entrance; target: panel; property: "scale"; from: 0.9; to: 1; duration: 220; easing.type: Easing.OutBack }
}
