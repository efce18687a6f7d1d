import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

SettingPanel {
    id: panel

    signal closeRequested

    component Heading: Row {
        property alias icon: sign.name
        property alias text: words.text
        property alias color: disc.color

        spacing: 2 * Theme.gap

        Box {
            id: disc
            width: 56
            height: 56
            radius: 28

            Icon { id: sign; anchors.centerIn: parent; size: 34; color: Theme.white }
        }

        Title { id: words; anchors.verticalCenter: parent.verticalCenter; fontSize: Theme.buttonSize }
    }

    width: 1360
    height: 780
    bgSoundSlider: volume
    soundActionCheckBox: effects
    resolutionDropDown: ratio
    textInfo: contact
    changeInforPanel: form
    changeInformationBtn: change
    onVisibleChanged: if (!visible) form.QuickClose()

    Card { anchors.fill: parent }

    Title { x: 48; y: 32; text: "Cài đặt"; fontSize: Theme.questionSize; color: Theme.primary }
    IconButton { x: parent.width - width - 40; y: 24; text: "Đóng"; icon: "close"; color: Theme.white; onClicked: panel.closeRequested() }

    Column {
        x: 48
        y: 128
        width: 520
        spacing: 2 * Theme.gap

        Heading { icon: "music"; text: "Âm lượng nhạc nền"; color: Theme.primary }

        Row {
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "sound-off"; color: Theme.softInk }
            Slider { id: volume; width: 440; name: "Âm lượng nhạc nền" }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "sound"; color: Theme.softInk }
        }

        Item { width: 1; height: 1 }
        Heading { icon: "bell"; text: "Âm thanh thao tác"; color: Theme.leaf }
        UICheckBoxLayout { id: effects; width: parent.width; text: "Bật tiếng chạm và hiệu ứng" }
        Item { width: 1; height: 1 }
        Heading { icon: "screen"; text: "Tỉ lệ màn hình"; color: Theme.grape }
        UISelectLayout { id: ratio; width: parent.width; name: "Tỉ lệ màn hình"; onChanged: panel.OnResolutionDropDownChanged() }
    }

    Box {
        id: about
        x: 616
        y: 128
        width: parent.width - x - 48
        height: 496
        radius: Theme.radius
        color: Theme.mist

        Picture { x: 32; y: parent.height - height - 16; width: 240; height: 120; source: "brand/logo" }
        Picture { x: parent.width - width - 8; y: parent.height - height; width: 176; height: 176; source: "mascot/read" }
        Heading { x: 32; y: 24; icon: "phone"; text: "Liên hệ"; color: Theme.coral }

        ScrollView {
            x: 32
            y: 96
            width: parent.width - x - Theme.gap
            height: 232
            contentHeight: contact.height

            Label { id: contact; width: about.width - 72; alignment: Qt.AlignLeft | Qt.AlignTop; fontSize: 26 }
        }
    }

    Row {
        id: actions
        x: 48
        y: parent.height - height - 40
        spacing: 3 * Theme.gap

        TextButton { width: 280; text: "Đăng xuất"; icon: "sign-out"; color: Theme.deepCoral; onClicked: panel.ShowConfirm() }
        TextButton { width: 440; text: "Xóa bài học đã tải"; icon: "trash"; color: Theme.white; onClicked: panel.ClearDataButtonClicked() }
    }

    ChangeInformationPanelLayout {
        id: form
        anchors { right: change.right; bottom: change.top; bottomMargin: 4 * Theme.gap; rightMargin: -Theme.gap }
    }

    TextButton {
        id: change
        x: parent.width - width - 48
        y: actions.y
        width: 496
        text: form.visible ? "Lưu thay đổi" : "Đổi thông tin lớp"
        icon: form.visible ? "check" : "class"
        color: form.visible ? Theme.deepLeaf : Theme.primary
        onClicked: panel.ShowChangeInformationPanel()
    }
}
