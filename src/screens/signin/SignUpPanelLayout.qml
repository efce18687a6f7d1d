import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

SignUpPanel {
    id: panel

    readonly property real gutter: 3 * Theme.gap
    readonly property real third: (form.width - 2 * gutter) / 3

    component Section: Row {
        property alias icon: sign.name
        property alias text: words.text
        property alias color: badge.color

        spacing: 2 * Theme.gap

        Box {
            id: badge
            width: 6 * Theme.gap
            height: width
            radius: width / 2

            Icon { id: sign; anchors.centerIn: parent; size: 30; color: Theme.white }
        }

        Title { id: words; height: badge.height; fontSize: Theme.buttonSize; color: badge.color }
    }

    component Choice: Column {
        id: choice

        property alias title: caption.text
        property string placeholder
        readonly property alias picker: select

        signal changed

        FormCaption { id: caption }

        UISelectLayout {
            id: select
            width: parent.width
            name: caption.text
            placeholder: choice.placeholder
            onChanged: choice.changed()
        }
    }

    anchors.fill: parent
    visible: false
    modal: true
    provincePicker: province.picker
    wardAutocomplete: ward
    schoolLevelPicker: level.picker
    schoolPicker: school.picker
    gradePicker: grade.picker
    classNameInput: className.field
    studentNumInput: students.field
    teacherNameInput: teacher.field
    emailInput: email.field
    telInput: tel.field
    passwordInput: password.field
    rePasswordInput: again.field
    onVisibleChanged: if (visible) province.picker.forceActiveFocus()

    TabNavigation { forms: [form] }

    Card {
        localY: 16
        width: 1424
        height: form.y + form.height + 4 * Theme.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            Picture { y: -48; width: 152; height: 152; source: "mascot/head" }
            Title { height: 13 * Theme.gap; text: "Đăng ký tài khoản giáo viên"; color: Theme.primary }
        }

        IconButton {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 2.5 * Theme.gap
            text: "Đóng biểu mẫu"
            icon: "close"
            color: Theme.white
            onClicked: panel.OnCloseClick()
        }

        Column {
            id: form
            objectName: "SignUpForm"
            x: 5 * Theme.gap
            y: 13 * Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap

            Section { icon: "school"; text: "Trường và lớp"; color: Theme.deepLeaf }

            Row {
                spacing: panel.gutter

                Choice {
                    id: province
                    width: panel.third
                    title: "Tỉnh, Thành phố"
                    placeholder: "Chưa có danh sách"
                    onChanged: panel.OnProvinceChange()
                }

                Column {
                    width: panel.third

                    FormCaption { id: wardCaption; text: "Xã, Phường" }

                    UIAutocompleteLayout {
                        id: ward
                        width: parent.width
                        name: wardCaption.text
                        placeholder: "Gõ để tìm xã, phường"
                        onTextChanged: (autocomplete, text) => panel.OnWardTextChanged(text)
                        onInputSelected: panel.OnWardInputSelected()
                        onSelected: panel.OnWardSelected()
                    }
                }

                Choice {
                    id: level
                    width: panel.third
                    title: "Cấp học"
                    placeholder: "Chưa có danh sách"
                    onChanged: panel.OnSchoolLevelChanged()
                }
            }

            Row {
                bottomPadding: 2 * Theme.gap
                spacing: panel.gutter

                Choice {
                    id: school
                    width: 2 * panel.third - grade.width
                    title: "Trường"
                    placeholder: "Chọn xã, phường để xem các trường"
                }

                Choice { id: grade; width: 280; title: "Khối lớp"; placeholder: "Chưa có" }

                UIFormGroupLayout {
                    id: className
                    width: (panel.third - panel.gutter) / 2
                    title: "Tên lớp"
                    placeholder: "Ví dụ: 1A"
                }

                UIFormGroupLayout {
                    id: students
                    width: className.width
                    title: "Số học sinh"
                    placeholder: "1 đến 100"
                    field.inputMethodHints: Qt.ImhDigitsOnly
                    field.onEndEdit: text => panel.OnStudentNumEndEdit(text)
                }
            }

            Section { icon: "user"; text: "Thầy cô"; color: Theme.grape }

            Row {
                spacing: panel.gutter

                UIFormGroupLayout {
                    id: teacher
                    width: panel.third
                    title: "Họ và tên"
                    placeholder: "Họ tên đầy đủ"
                    icon: "user"
                    field.onEndEdit: text => panel.OnTeacherNameEndEdit(text)
                }

                UIFormGroupLayout {
                    id: email
                    width: panel.third
                    title: "Email"
                    placeholder: "Dùng để đăng nhập"
                    icon: "mail"
                    field.inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    field.onEndEdit: text => panel.OnEmailEndEdit(text)
                }

                UIFormGroupLayout {
                    id: tel
                    width: panel.third
                    title: "Số điện thoại"
                    placeholder: "10 hoặc 11 chữ số"
                    icon: "phone"
                    field.inputMethodHints: Qt.ImhDialableCharactersOnly
                    field.onEndEdit: text => panel.OnTelEndEdit(text)
                }
            }

            Row {
                spacing: panel.gutter

                UIPasswordFormGroupLayout {
                    id: password
                    width: panel.third
                    title: "Mật khẩu"
                    placeholder: "Ít nhất 6 ký tự"
                    field.onEndEdit: text => panel.OnPasswordEndEdit(text)
                }

                UIPasswordFormGroupLayout {
                    id: again
                    width: panel.third
                    title: "Nhập lại mật khẩu"
                    placeholder: "Giống mật khẩu bên cạnh"
                    field.onEndEdit: text => panel.OnRePasswordEndEdit(text)
                }

                TextButton {
                    y: again.field.y - Theme.lip / 2
                    width: panel.third
                    text: "Đăng ký"
                    icon: "check"
                    onClicked: panel.OnRegisterClick()
                }
            }
        }
    }
}
