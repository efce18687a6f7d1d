import QtQuick
import Zor.Lesson
import Zor.Ui

SetCountDownModal {
    id: dialog
    anchors.fill: parent
    visible: false
    fieldMinute: minutes.field
    fieldSecond: seconds.field

    DialogFrame {
        cardWidth: 840

        Title { width: parent.width; text: "Đặt thời gian làm bài"; color: Theme.primary }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 7 * Theme.gap
            bottomPadding: 2 * Theme.gap

            TimeField { id: minutes; unit: "phút"; field.onSubmitted: seconds.field.Select() }
            TimeField { id: seconds; unit: "giây"; step: 10; most: 60; field.onSubmitted: start.Click() }
        }

        TextButton {
            id: start
            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            text: "Bắt đầu"
            icon: "play"
            onClicked: dialog.SetCountDown()
        }
    }
}
