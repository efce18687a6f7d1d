import QtQuick
import Zor.Services
import Zor.Ui

// For the youngest: round all over, large letters, and a scatter of stars.
LessonCard {
    picture: "cards/lesson-preschool"
    paper: Qt.tint(Theme.white, Qt.alpha(Theme.coral, 0.07))
    accent: Theme.deepCoral
    roundness: 48
    badgeTilt: -5
    nameSize: Theme.headlineSize

    component Star: Icon { name: "star-filled" }

    Star { x: 56; y: 640; size: 84; rotation: -16; color: Theme.sun }
    Star { x: 148; y: 704; size: 40; rotation: 14; color: Theme.sky }
    Star { x: 32; y: 572; size: 36; rotation: 20; color: Theme.coral }
    Star { x: 764; y: 652; size: 76; rotation: 14; color: Theme.coral }
    Star { x: 716; y: 712; size: 36; rotation: -12; color: Theme.leaf }
    Star { x: 824; y: 588; size: 44; rotation: -18; color: Theme.grape }
    Star { x: 812; y: 396; size: 48; rotation: 12; color: Theme.sun }
}
