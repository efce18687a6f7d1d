import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

// Grows out of the button below it, like a speech bubble.
ChangeInformationPanel {
    id: form

    component Caption: Title {
        width: 112
        height: Theme.controlHeight
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        fontSize: 26
    }

    component ColumnName: Title {
        height: 40
        fontSize: Theme.smallSize
        color: Theme.softInk
    }

    component Current: InputField {
        width: 260
        fontSize: Theme.smallSize
        enabled: false
    }

    width: 740
    height: 504
    visible: false
    opacity: 0
    scaleX: 0
    scaleY: 0
    transformOrigin: Item.Bottom
    oldGrade: gradeNow
    oldNumber: numberNow
    oldClassName: classNow
    gradePicker: grade
    newNumber: number
    newClassName: className

    Card { anchors.fill: parent; color: Theme.white; borderColor: Theme.primary }
    Blocker {}

    Box { x: parent.width - 272; y: parent.height - 18; width: 32; height: 32; radius: 6; rotation: 45; color: Theme.primary }
    Rectangle { x: parent.width - 284; y: parent.height - 28; width: 56; height: 24; color: Theme.white }

    Title { x: 28; y: 24; text: "Thông tin lớp"; fontSize: 36; color: Theme.primary }

    Grid {
        x: 28
        y: 84
        columns: 3
        columnSpacing: 1.5 * Theme.gap
        rowSpacing: 2 * Theme.gap

        Item { width: 1; height: 1 }
        ColumnName { width: gradeNow.width; text: "Hiện tại" }
        ColumnName { width: grade.width; text: "Đổi thành" }

        Caption { text: "Khối lớp" }
        Current { id: gradeNow; name: "Khối lớp hiện tại" }
        UISelectLayout { id: grade; width: 288; name: "Khối lớp mới" }

        Caption { text: "Sĩ số" }
        Current { id: numberNow; name: "Sĩ số hiện tại" }
        InputField {
            id: number
            width: grade.width
            placeholder: "Sĩ số mới"
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: / *[0-9]* */ }
            onSubmitted: className.Select()
        }

        Caption { text: "Tên lớp" }
        Current { id: classNow; name: "Tên lớp hiện tại" }
        InputField { id: className; width: grade.width; placeholder: "Tên lớp mới" }
    }

    Label {
        x: 28
        y: parent.height - height - 36
        width: parent.width - 2 * x
        text: "Sau khi lưu, thầy cô sẽ đăng nhập lại."
        fontSize: 24
        color: Theme.softInk
    }
}
