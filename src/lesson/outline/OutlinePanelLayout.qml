pragma ComponentBehavior: Bound
import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Screens
import Zor.Ui

OutlinePanel {
    id: outline
    anchors.fill: parent
    itemParent: entries
    panel: sheet
    outboundButton: outside
    settingModal: settings
    itemTemplate: OutlineItemLayout {
        onCurrentChanged: if (current) list.reveal(y - height, 3 * height)
        onActiveFocusChanged: if (activeFocus) list.reveal(y, height)
    }

    Rectangle {
        anchors.fill: parent
        visible: sheet.visible
        color: Theme.scrim
        opacity: 0.7 * (outline.closedX - sheet.localX) / (outline.closedX - outline.openX)
    }

    Button {
        id: outside
        anchors.fill: parent
        visible: false
        activeFocusOnTab: false
        onClicked: outline.Hide()
    }

    // The right edge of the screen, which the sheet's place is counted from.
    Item {
        anchors.left: parent.right
        height: parent.height

        SceneObject {
            id: sheet
            visible: localX < outline.closedX
            localX: outline.closedX
            width: 480
            height: parent.height

            Box { x: -Theme.gap; width: 560; height: parent.height; radius: 48; color: Theme.shadow }
            Box { width: 560; height: parent.height; radius: 40; color: Theme.paper }
            Box { width: 560; height: 136; radius: 40; color: Theme.primary }
            Rectangle { y: 88; width: parent.width; height: 48; color: Theme.primary }
            Rectangle { y: 128; width: parent.width; height: Theme.lip; color: Theme.lipOf(Theme.primary) }
            Blocker {}

            Picture { x: 2 * Theme.gap; y: 4; width: 124; height: 124; source: "mascot/head" }
            Title { x: 152; height: 128; text: "Mục lục"; fontSize: 44; color: Theme.white }

            IconButton {
                anchors { right: parent.right; rightMargin: 3 * Theme.gap }
                y: 3 * Theme.gap
                color: Theme.white
                icon: "close"
                text: "Đóng mục lục"
                onClicked: outline.Hide()
            }

            ScrollView {
                id: list
                objectName: "outlineList"
                anchors { fill: parent; leftMargin: 3 * Theme.gap; topMargin: 152; bottomMargin: 144 }
                contentHeight: entries.height

                Column { id: entries }
            }

            Box {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 128 }
                width: 432
                height: 4
                radius: 2
                color: Theme.line
            }

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 * Theme.gap }
                spacing: 2 * Theme.gap

                TextButton {
                    width: 228
                    fontSize: 26
                    color: Theme.sun
                    icon: "home"
                    text: "Trang chủ"
                    onClicked: outline.OnHomeClick()
                }

                TextButton {
                    width: 188
                    fontSize: 26
                    color: Theme.white
                    icon: "settings"
                    text: "Cài đặt"
                    onClicked: outline.SettingbtnClick()
                }
            }
        }
    }

    SettingPopupLayout { id: settings; visible: false; onCloseRequested: outline.ClosebtnClick() }
}
