import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

RegisterDialog {
    id: dialog

    component Line: Box {
        property alias title: caption.text
        property bool shaded
        readonly property alias label: value

        width: parent.width
        height: 7 * Theme.gap
        radius: 16
        color: shaded ? Theme.sand : Theme.paper

        Title {
            id: caption
            x: 3 * Theme.gap
            width: 200
            height: parent.height
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            fontSize: 26
            color: Theme.softInk
        }

        Label {
            id: value
            x: caption.x + caption.width
            width: parent.width - x - 2 * Theme.gap
            height: parent.height
            shrink: true
            alignment: Qt.AlignLeft | Qt.AlignVCenter
        }
    }

    anchors.fill: parent
    visible: false
    modal: true
    teacherNameLabel: teacher.label
    emailLabel: email.label
    telLabel: tel.label
    roleLabel: role.label
    schoolLabel: school.label
    addressLabel: address.label
    gradeLabel: grade.label
    classNameLabel: className.label
    studentNumLabel: students.label
    onVisibleChanged: if (visible) send.forceActiveFocus()
    Keys.onEscapePressed: back.Click()

    DialogFrame {
        cardWidth: 1240
        emblem: ""

        Title { width: parent.width; text: "Thầy cô kiểm tra lại thông tin nhé"; color: Theme.primary }

        Column {
            width: parent.width

            Line { id: teacher; title: "Họ và tên"; shaded: true }
            Line { id: email; title: "Email" }
            Line { id: tel; title: "Điện thoại"; shaded: true }
            Line { id: role; title: "Vai trò" }
            Line { id: school; title: "Trường"; shaded: true }
            Line { id: address; title: "Địa chỉ" }
            Line { id: grade; title: "Khối lớp"; shaded: true }
            Line { id: className; title: "Tên lớp" }
            Line { id: students; title: "Số học sinh"; shaded: true }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.gap
            spacing: 3 * Theme.gap

            TextButton { id: back; width: 320; text: "Quay lại"; color: Theme.white; onClicked: dialog.OnBackClick() }
            TextButton { id: send; width: 320; text: "Gửi đăng ký"; onClicked: dialog.OnRegisterClick() }
        }
    }
}
