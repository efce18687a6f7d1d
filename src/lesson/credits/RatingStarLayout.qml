import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

RatingStar {
    id: star
    width: 68
    height: 72
    text: (index + 1) + " sao"
    filledStar: filled
    emptyStar: empty
    onClicked: OnClick()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: Click()

    FocusRing { visible: star.activeFocus; anchors.margins: -2; around: 12 }

    Item {
        anchors.fill: parent
        scale: star.pressed ? 0.88 : star.hovered ? 1.1 : 1

        Picture { id: empty; anchors.fill: parent; source: "ui/star-off"; preload: true }

        Picture {
            id: filled
            anchors.fill: parent
            source: "ui/star-on"
            preload: true
            onVisibleChanged: if (visible) pop.restart()
        }
    }

    NumberAnimation { id: pop; target: filled; property: "scale"; from: 0.5; to: 1; duration: 280; easing.type: Easing.OutBack }
}
