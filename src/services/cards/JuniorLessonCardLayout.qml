pragma ComponentBehavior: Bound
import QtQuick
import Zor.Platform
import Zor.Services
import Zor.Ui

// For primary school: a page of a squared exercise book, written in the letters that the children learn.
LessonCard {
    id: card

    readonly property real square: 44

    picture: "cards/lesson-junior"
    paper: Theme.white
    accent: Theme.primary
    nameFont: Theme.readingFont
    nameSize: 58

    Item {
        id: page
        x: 32
        y: card.pictureBottom + Theme.gap
        width: 19 * card.square
        height: 8 * card.square

        Repeater {
            model: 9

            Rectangle {
                required property int index

                y: index * card.square
                width: page.width
                height: 2
                color: Theme.mist
            }
        }

        Repeater {
            model: 20

            Rectangle {
                required property int index

                x: index * card.square
                width: 2
                height: page.height + 2
                color: index === 1 ? Qt.lighter(Theme.coral, 1.3) : Theme.mist
            }
        }
    }

    // The rings of the binding.
    Repeater {
        model: 5

        Box {
            required property int index

            x: -20
            y: 448 + index * 60
            width: 64
            height: 22
            radius: height / 2
            color: Theme.sun
            border.width: 3
            border.color: Theme.lipOf(Theme.sun)
        }
    }
}
