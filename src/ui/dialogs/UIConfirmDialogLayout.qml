import QtQuick
import Zor.Ui

UIConfirmDialog {
    id: dialog
    anchors.fill: parent
    visible: false
    title: heading
    message: body.label
    buttonYesLabel: yes.label
    buttonNoLabel: no.label
    onVisibleChanged: if (visible) forceActiveFocus()
    Keys.onEscapePressed: no.Click()

    DialogFrame {
        Title { id: heading; width: parent.width; text: "Xác nhận"; color: Theme.primary }
        DialogMessage { id: body }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 3 * Theme.gap

            TextButton { id: no; width: 280; text: "Không"; color: Theme.white; onClicked: dialog.OnNoClick() }
            TextButton { id: yes; width: 280; text: "Có"; onClicked: dialog.OnYesClick() }
        }
    }
}
