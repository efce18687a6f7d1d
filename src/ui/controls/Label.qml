pragma ComponentBehavior: Bound
import QtQuick
import Zor.Ui

// Text that wraps at the label's width. With `shrink`, and a width and a height, it also gets smaller until it fits.
LabelBase {
    id: label

    property bool shrink: false
    property int minimumFontSize: 16
    readonly property real paintedWidth: face.contentWidth
    readonly property real paintedHeight: face.contentHeight

    color: Theme.ink
    fontFamily: Theme.readingFont
    fontSize: Theme.bodySize
    implicitWidth: shrink ? 0 : face.implicitWidth
    implicitHeight: shrink ? 0 : face.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Repeater {
        model: label.outlineColor.a > 0 ? 4 : 0

        LabelFace {
            required property int index

            of: label
            shrink: face.shrink
            minimumPixelSize: face.minimumPixelSize
            color: label.outlineColor
            x: (index % 2 ? 1 : -1) * label.outlineDistance
            y: (index < 2 ? 1 : -1) * label.outlineDistance
        }
    }

    LabelFace {
        id: face
        of: label
        shrink: label.shrink
        minimumPixelSize: label.minimumFontSize
        color: label.color
    }
}
