import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// The end of a game: a cheering mascot, what the class achieved (the panel's children), and the way on.
SceneObject {
    id: panel

    property string title: "Cả lớp giỏi quá!"
    default property alias content: column.data

    signal proceed

    anchors.fill: parent
    visible: false
    onVisibleChanged: visible ? entrance.restart() : entrance.complete()

    Rectangle { id: scrim; anchors.fill: parent; color: Theme.scrim }
    Blocker {}

    Card {
        id: card
        localY: -50
        width: 880
        height: way.y + way.height + 5 * Theme.gap
        radius: 48
        borderColor: Theme.sun
        borderWidth: 10

        Picture { x: 70; y: -120; width: 220; height: 220; rotation: -10; source: "ui/star-on" }
        Picture { x: card.width - 290; y: -130; width: 230; height: 230; rotation: 8; source: "ui/trophy" }
        Mascot { localX: 0; localY: card.height / 2 + 70; size: 360; pose: Mascot.Cheer }

        Title {
            id: heading
            x: 4 * Theme.gap
            y: 112
            width: parent.width - 2 * x
            height: 88
            shrink: true
            text: panel.title
            fontSize: Theme.headlineSize
            color: Theme.primary
        }

        Column {
            id: column
            x: heading.x
            y: heading.y + heading.height + Theme.gap
            width: heading.width
            spacing: 2 * Theme.gap
        }

        TextButton {
            id: way
            anchors.horizontalCenter: parent.horizontalCenter
            y: column.y + column.height + 4 * Theme.gap
            width: 360
            height: Theme.childTarget
            fontSize: 36
            icon: "arrow-right"
            text: "Học tiếp"
            onClicked: panel.proceed()
        }
    }

    Confetti {}

    ParallelAnimation {
        id: entrance

        NumberAnimation { target: scrim; property: "opacity"; from: 0; to: 1; duration: 400 }
        NumberAnimation { target: card; property: "scale"; from: 0.5; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
}
