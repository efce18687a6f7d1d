import QtQuick
import Zor.Platform
import Zor.Ui

// A strip of pages that fills its parent.
UIPageView {
    anchors.fill: parent
    clip: true
    contentView: pages
    dotView: dots
    showDot: true
    dotActive: "ui/dot-active"
    dotInactive: "ui/dot-inactive"

    SceneObject { id: pages }

    DotRow { id: dots }
}
