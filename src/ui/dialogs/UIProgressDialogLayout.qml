import QtQuick
import Zor.Ui

UIProgressDialog {
    anchors.fill: parent
    visible: false
    title: heading
    progressBar: bar
    message: body

    DialogFrame {
        Title { id: heading; width: parent.width; text: "Đang xử lý"; color: Theme.primary }
        Slider { id: bar; width: parent.width; interactable: false; color: Theme.leaf; name: heading.text }
        Label { id: body; width: parent.width; text: "Vui lòng đợi trong giây lát..." }
    }
}
