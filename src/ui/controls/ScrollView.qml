import QtQuick
import Zor.Ui

// Scrolls its content up and down by drag, wheel or bar. Set `contentHeight`.
Flickable {
    id: view

    function reveal(top: real, span: real) {
        contentY = Math.max(0, Math.min(top, Math.max(contentY, top + span - height)));
    }

    clip: true
    contentWidth: width
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height

    ScrollBar {
        parent: view
        target: view
    }
}
