pragma Singleton
import QtQuick

// The app's colours, type and measures, in layout units.
QtObject {
    readonly property color ink: "#26324B"
    readonly property color paper: "#FFFBF2"
    readonly property color sky: "#8ED6FF"
    readonly property color primary: "#1673C7"
    readonly property color sun: "#FFC53D"
    readonly property color leaf: "#2FA85A"
    readonly property color coral: "#F2545B"
    readonly property color grape: "#8257E6"

    readonly property color white: "#FFFFFF"
    // Leaf and coral, deep enough to carry white text or to be read on paper.
    readonly property color deepLeaf: "#1E8343"
    readonly property color deepCoral: "#CF3540"
    readonly property color softInk: "#5B6680"
    readonly property color line: "#E6D9BD"
    readonly property color sand: "#F6ECD6"
    readonly property color mist: "#E3F3FF"
    readonly property color disabled: "#DDE1EA"
    readonly property color scrim: "#9926324B"
    readonly property color shadow: "#2E26324B"

    readonly property string titleFont: "Quicksand"
    readonly property string readingFont: "Andika"
    readonly property int headlineSize: 64
    readonly property int questionSize: 48
    readonly property int titleSize: 40
    readonly property int answerSize: 38
    readonly property int buttonSize: 30
    readonly property int bodySize: 28
    readonly property int smallSize: 22

    readonly property int radius: 24
    readonly property int cardRadius: 28
    readonly property int gap: 8
    readonly property int lip: 8
    readonly property int controlHeight: 72
    readonly property int childTarget: 96
    // During a lesson, next and back keep this much of each side, and menu and guide this much of the corners.
    readonly property int edge: 128

    function lipOf(face: color): color {
        return Qt.darker(face, 1.32);
    }

    // Ink or white, whichever reads better on the colour.
    function textOn(face: color): color {
        const luminance = 0.2126 * Math.pow(face.r, 2.2) + 0.7152 * Math.pow(face.g, 2.2) + 0.0722 * Math.pow(face.b, 2.2);
        return luminance > 0.25 ? ink : white;
    }
}
