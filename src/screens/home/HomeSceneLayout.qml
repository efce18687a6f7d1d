import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

HomeScene {
    id: home
    anchors.fill: parent
    username: name
    roleName: role
    lessonFinish: progress
    backgroundImage: scenery

    Backdrop { id: scenery; source: "backgrounds/countryside" }

    Item {
        id: header
        anchors.horizontalCenter: parent.horizontalCenter
        y: 2 * Theme.gap
        width: Math.min(parent.width - 3 * Theme.gap, 2020)
        height: 96

        Card {
            id: profile
            x: Theme.gap
            width: Math.min(Math.max(nameWidth.advanceWidth, roleWidth.advanceWidth) + 156, buttons.x - trophy.width - 5 * Theme.gap)
            height: parent.height
            radius: height / 2

            TextMetrics { id: nameWidth; text: name.text; font { family: Theme.titleFont; bold: true; pixelSize: name.fontSize } }
            TextMetrics { id: roleWidth; text: role.text; font { family: Theme.titleFont; bold: true; pixelSize: role.fontSize } }

            Box { x: 8; y: 8; width: 80; height: 80; radius: 40; color: Theme.sky }
            Picture { x: 0; y: -4; width: 96; height: 96; source: "mascot/head" }

            Title {
                id: name
                x: 112
                y: 10
                width: parent.width - x - 4 * Theme.gap
                height: 46
                shrink: true
                alignment: Qt.AlignLeft | Qt.AlignVCenter
                text: "Chào thầy cô!"
                fontSize: 32
                minimumFontSize: 20
            }

            Title {
                id: role
                x: name.x
                y: 54
                width: name.width
                height: 30
                shrink: true
                alignment: name.alignment
                text: "CHƯA ĐĂNG NHẬP"
                fontSize: 20
                color: Theme.primary
            }
        }

        Card {
            id: trophy
            anchors { left: profile.right; leftMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
            width: progress.x + progress.width + 4 * Theme.gap
            height: Theme.controlHeight
            radius: height / 2

            Picture { x: 16; y: 6; width: 60; height: 60; source: "ui/trophy" }
            Title { id: progress; x: 88; anchors.verticalCenter: parent.verticalCenter; text: "Đã hoàn thành 0 bài học"; fontSize: 26 }
        }

        Row {
            id: buttons
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter; verticalCenterOffset: 4 }
            spacing: 2 * Theme.gap

            TextButton {
                width: 224
                text: settings.visible ? "Tủ sách" : "Cài đặt"
                icon: settings.visible ? "home" : "settings"
                color: Theme.sun
                onClicked: settings.SetActive(!settings.visible)
            }

            IconButton { text: "Thoát"; icon: "exit"; color: Theme.deepCoral; onClicked: home.showConfirm() }
        }
    }

    TabManagerLayout {
        id: bookcase
        visible: !settings.visible
        anchors { left: header.left; right: header.right; top: header.bottom; bottom: parent.bottom; topMargin: 3 * Theme.gap }
    }

    SettingPanelLayout {
        id: settings
        visible: false
        anchors.centerIn: bookcase
        anchors.verticalCenterOffset: -2 * Theme.gap
        onCloseRequested: SetActive(false)
        onDataCleared: bookcase.LoadPanelData()
    }
}
