import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

// One lesson, as a picture book standing on the shelf. A book that cannot be opened loses its colours.
UIButton {
    id: book

    required property int index
    required property string name
    required property int stt
    required property int standing
    required property color background
    required property string lock
    required property string check
    required property string pen

    readonly property GridView shelves: GridView.view as GridView
    // One binding for each cover in assets/home.
    readonly property var bindings: [Theme.primary, "#B8630A", "#0E7F78", "#C93F72", Theme.primary, Theme.grape, Theme.deepCoral, Theme.deepLeaf, "#C2521A", Theme.deepCoral]
    readonly property int design: (Math.abs(stt) + bindings.length - 1) % bindings.length
    // An administrator, who has the pen, may open what is not yet public.
    readonly property bool shut: standing === LessonList.Locked || (standing === LessonList.Private && pen === "")
    readonly property color binding: shut ? Theme.softInk : bindings[design]

    component Mark: Picture {
        visible: source !== ""
        width: 40
        height: 40
    }

    width: shelves?.cellWidth ?? 0
    height: shelves?.cellHeight ?? 0
    text: name
    onActiveFocusChanged: if (activeFocus) shelves.positionViewAtIndex(index, GridView.Contain)

    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.description: number.text + ", " + status.text
    Accessible.onPressAction: Click()

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: book.pressed ? 22 : book.hovered || book.activeFocus ? 10 : 20
        width: 260
        height: 316

        Behavior on y { NumberAnimation { duration: 90 } }

        FocusRing { visible: book.activeFocus; around: 16 }

        // The back cover and the edges of the pages.
        Box { x: 16; y: 4; width: parent.width - 12; height: parent.height - 4; radius: 16; color: Theme.lipOf(book.binding) }
        Box { x: 16; y: 8; width: parent.width - 16; height: parent.height - 14; radius: 12; color: Theme.sand }
        Box { width: parent.width - 6; height: parent.height; radius: 16; color: book.binding }
        Rectangle { x: 3; y: 32; width: 13; height: 5; color: "#80FFFFFF" }
        Rectangle { x: 3; y: parent.height - 37; width: 13; height: 5; color: "#80FFFFFF" }

        Item {
            x: 20
            y: 6
            width: 228
            height: parent.height - 12

            Box { visible: book.shut; anchors.fill: art; radius: 12; color: Theme.disabled }

            Picture {
                id: art
                width: parent.width
                height: 146
                fillMode: Picture.Stretch
                source: "home/cover-" + book.design
                opacity: book.shut ? 0.3 : 1
            }

            // A long name takes its room from the picture.
            Box {
                objectName: "Background"
                y: book.name.length > 90 ? 44 : book.name.length > 52 ? 96 : art.height - 6
                width: parent.width
                height: parent.height - y
                radius: 12
                color: book.background

                Title {
                    objectName: "LessonName"
                    anchors { fill: parent; margins: 10; topMargin: 4; bottomMargin: 50 }
                    shrink: true
                    text: book.name
                    fontSize: 26
                    minimumFontSize: 20
                    color: book.shut ? Theme.softInk : Theme.ink
                    Accessible.ignored: true
                }
            }

            Box {
                x: -Theme.gap
                y: -2
                width: number.width + 2 * number.x
                height: 42
                radius: 14
                color: book.binding

                Title {
                    id: number
                    objectName: "LessonNumberText"
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Bài " + book.stt
                    fontSize: 26
                    color: Theme.white
                }
            }

            Picture {
                visible: book.standing === LessonList.Completed
                x: parent.width - 56
                y: -18
                width: 72
                height: 72
                rotation: 12
                source: visible ? "ui/star-on" : ""
            }

            Title {
                id: status
                x: 12
                anchors.verticalCenter: marks.verticalCenter
                text: ["Đang khóa", "Sẵn sàng", "Đã học", "Chưa mở"][book.standing]
                color: [Theme.deepCoral, Theme.primary, Theme.deepLeaf, book.shut ? Theme.deepCoral : Theme.grape][book.standing]
                fontSize: Theme.smallSize
            }

            Row {
                id: marks
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                spacing: 2

                Mark { objectName: "Lock"; source: book.lock }
                Mark { objectName: "Pen"; source: book.pen }
                Mark { objectName: "Check"; source: book.check }
            }
        }
    }
}
