import QtQuick
import Zor.Ui

UILoadingDialog {
    anchors.fill: parent
    visible: false
    title: heading
    message: body
    description: note

    DialogFrame {
        cardWidth: 680

        Title { id: heading; visible: text !== ""; width: parent.width; color: Theme.primary }
        Title { id: body; visible: text !== ""; width: parent.width; fontSize: 34 }
        Label { id: note; visible: false; width: parent.width; color: Theme.softInk }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter }
    }
}
