import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

// A title card: a landscape, a vignette that says what kind of part comes, and the title under it.
PartTitleComponent {
    id: card

    property alias scenery: landscape.source
    property alias vignette: drawing.source
    property alias accent: banner.accent

    anchors.fill: parent
    title: banner.label
    image: landscape

    Backdrop { id: landscape; source: "backgrounds/countryside" }

    Picture {
        id: drawing
        localY: 110
        width: 900
        height: 600
        transformOrigin: Item.Bottom

        NumberAnimation on scale { from: 0.7; to: 1; duration: 600; easing.type: Easing.OutBack }
    }

    TitleBanner {
        id: banner
        localY: drawing.source ? -270 : 0

        NumberAnimation on scale { from: 0.4; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
}
