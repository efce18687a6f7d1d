pragma ComponentBehavior: Bound
import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

TeacherGuidePanel {
    id: guide

    readonly property alias button: opener

    anchors.fill: parent
    guidedScrollRect: list
    guidedDetector: watcher
    guidedButton: opener
    guidedPanel: openSign
    guidedParent: blocks
    guideTitle: heading
    lessonGuided: sheet
    guidedItem: TeacherGuideItem {
        content: words

        Box { y: 10; width: 6; height: parent.height - 2 * y; radius: 3; color: Theme.sun }
        Label { id: words; x: 20; markup: true; alignment: Qt.AlignLeft | Qt.AlignVCenter }
    }

    TeacherGuide {
        id: watcher

        function scroll(event: KeyEvent, distance: real) {
            event.accepted = openSign.visible;
            list.reveal(Math.min(list.contentY + distance, list.contentHeight - list.height), list.height);
        }

        anchors.fill: parent
        viewGuide: openSign
        Keys.onUpPressed: event => scroll(event, -96)
        Keys.onDownPressed: event => scroll(event, 96)

        // Joins the open sheet to its button, like the tail of a speech bubble.
        SceneObject {
            id: openSign
            visible: false
            anchors { horizontalCenter: opener.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.edge - 12 }
            width: 40
            height: 40
            opacity: sheet.localX === guide.shownX ? 1 : 0

            Box { anchors.fill: parent; rotation: 45; radius: 6; color: Theme.deepLeaf }
        }

        IconButton {
            id: opener
            objectName: "GuideButton"
            visible: false
            anchors { left: parent.left; leftMargin: 4 * Theme.gap; bottom: parent.bottom; bottomMargin: 2 * Theme.gap }
            size: 80
            color: Theme.deepLeaf
            icon: "guide"
            text: "Hướng dẫn"
            onClicked: watcher.OnButtonClick()
        }

        // The left edge of the screen, which the sheet's place is counted from.
        Item {
            anchors { bottom: parent.bottom; bottomMargin: Theme.edge + 4 }
            height: sheet.height

            SceneObject {
                id: sheet
                objectName: "GuidePanel"
                visible: localX > guide.hiddenX
                localX: guide.hiddenX
                width: 536
                height: 764

                Box { anchors { fill: parent; margins: -3 } radius: Theme.cardRadius + 3; color: Theme.shadow }
                Box { anchors.fill: parent; radius: Theme.cardRadius; color: Theme.deepLeaf }
                Box { anchors { fill: parent; margins: 6; topMargin: 120 } radius: Theme.radius; color: Theme.paper }
                Blocker {}

                Picture { x: Theme.gap; y: 6; width: 112; height: 112; source: "mascot/read" }

                Title {
                    id: heading
                    x: 124
                    y: Theme.gap
                    width: 320
                    height: 104
                    shrink: true
                    minimumFontSize: 20
                    fontSize: Theme.buttonSize
                    color: Theme.white
                    alignment: Qt.AlignLeft | Qt.AlignVCenter
                }

                IconButton {
                    anchors { right: parent.right; rightMargin: 2 * Theme.gap }
                    y: 3 * Theme.gap
                    size: 64
                    color: Theme.white
                    icon: "close"
                    text: "Đóng hướng dẫn"
                    onClicked: watcher.Close()
                }

                ScrollView {
                    id: list
                    x: 3 * Theme.gap
                    y: 132
                    width: 500
                    height: 520
                    contentHeight: blocks.height
                    onContentHeightChanged: returnToBounds()

                    Column { id: blocks }
                }

                Box { x: 3 * Theme.gap; y: 660; width: parent.width - 2 * x; height: 3; radius: 1.5; color: Theme.line }

                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 * Theme.gap }
                    spacing: 3 * Theme.gap

                    IconButton {
                        size: 64
                        color: Theme.white
                        icon: "minus"
                        text: "Chữ nhỏ hơn"
                        onClicked: guide.DecreaseGuideFontsize()
                    }

                    Title { height: 64; text: "Cỡ chữ"; fontSize: 26; color: Theme.softInk }

                    IconButton {
                        size: 64
                        color: Theme.white
                        icon: "plus"
                        text: "Chữ lớn hơn"
                        onClicked: guide.IncreaseGuideFontsize()
                    }
                }
            }
        }
    }
}
