import QtQuick
import Zor.Ui

// A label in the face of titles and buttons.
Label {
    fontFamily: Theme.titleFont
    fontSize: Theme.titleSize
    bold: true
}
