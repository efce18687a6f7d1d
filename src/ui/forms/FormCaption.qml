import QtQuick
import Zor.Ui

// The words above a form field.
Title {
    width: parent.width
    height: 5 * Theme.gap
    shrink: true
    alignment: Qt.AlignLeft | Qt.AlignVCenter
    fontSize: 26
}
