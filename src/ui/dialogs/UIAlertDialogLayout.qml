import QtQuick
import Zor.Ui

UIAlertDialog {
    id: dialog
    anchors.fill: parent
    visible: false
    subTitle: subheading
    title: heading
    message: body.label
    buttonLabel: close.label
    onVisibleChanged: if (visible) forceActiveFocus()
    Keys.onReturnPressed: event => { if (!event.isAutoRepeat) close.Click(); }

    DialogFrame {
        Title { id: heading; width: parent.width; text: "Thông báo"; color: Theme.primary }
        Title { id: subheading; visible: text !== ""; width: parent.width; fontSize: Theme.bodySize; color: Theme.softInk }
        DialogMessage { id: body }

        TextButton {
            id: close
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(280, implicitWidth)
            text: "Đóng"
            onClicked: dialog.OnButtonClick()
        }
    }
}
