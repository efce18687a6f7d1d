import QtQuick
import Zor.Platform
import Zor.Ui

// The ownership notice along the bottom of its parent, on a plate that keeps it readable over any picture.
UIFooter {
    anchors.bottom: parent.bottom
    width: parent.width
    height: 7 * Theme.gap
    footerText: notice

    Box {
        anchors.centerIn: parent
        width: notice.paintedWidth + 6 * Theme.gap
        height: notice.height
        radius: height / 2
        color: Theme.paper
        opacity: 0.88
    }

    Label {
        id: notice
        anchors.centerIn: parent
        width: parent.width - 8 * Theme.gap
        height: 5 * Theme.gap
        shrink: true
        fontSize: Theme.smallSize
    }
}
