pragma ComponentBehavior: Bound
import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

// The bookcase. Its top board holds the tabs, the pickers and the search field.
TabManager {
    id: bookcase

    readonly property color wood: "#C98A52"
    readonly property color grayPlate: "#F3F5FA"

    contentParent: content
    gradeDropdown: grades
    topicDropdown: topics
    searchInput: search
    tabs: [
        HomeTab {
            name: "lesson"
            button: lessonTab
            activeImg: lessonTab.activeImg
            inactiveImg: lessonTab.inactiveImg
            contentTemplate: LessonPanel {
                id: byGrade
                anchors.fill: parent
                whiteBackground: Theme.white
                grayBackground: bookcase.grayPlate
                icons: [lock, check, pen]
                lessonItemTemplate: LessonBook { onClicked: byGrade.OnRowClick(index) }

                LessonShelves { list: byGrade }
            }
        },
        HomeTab {
            name: "topic"
            button: topicTab
            activeImg: topicTab.activeImg
            inactiveImg: topicTab.inactiveImg
            contentTemplate: TopicPanel {
                id: byTopic
                anchors.fill: parent
                whiteBackground: Theme.white
                grayBackground: bookcase.grayPlate
                icons: [lock, check, pen]
                lessonItemTemplate: LessonBook { onClicked: byTopic.OnRowClick(index) }

                LessonShelves { list: byTopic }
            }
        }
    ]

    LessonIcon { id: lock; activeImg: "home/lock-active"; inactiveImg: "home/lock-inactive" }
    LessonIcon { id: check; activeImg: "home/check-active"; inactiveImg: "home/check-inactive" }
    LessonIcon { id: pen; activeImg: "home/pen-active"; inactiveImg: "home/pen-inactive" }

    // The back lets the scenery through, and the sides run off the bottom of the screen.
    Rectangle {
        anchors { fill: parent; topMargin: board.height / 2; leftMargin: Theme.gap; rightMargin: Theme.gap }
        color: Qt.alpha(Theme.paper, 0.62)

        Rectangle { width: 16; height: parent.height; color: Theme.lipOf(bookcase.wood) }
        Rectangle { x: parent.width - width; width: 16; height: parent.height; color: Theme.lipOf(bookcase.wood) }
    }

    Box { y: Theme.lip; width: parent.width; height: board.height; radius: board.radius; color: Theme.lipOf(bookcase.wood) }

    Box {
        id: board
        width: parent.width
        height: 104
        radius: Theme.cardRadius
        color: "#E2AD74"

        Row {
            id: tabRow
            x: 3 * Theme.gap
            y: 14
            spacing: 2 * Theme.gap

            HomeTabButton { id: lessonTab; text: "Bài học"; icon: "lesson" }
            HomeTabButton { id: topicTab; text: "Chủ đề"; icon: "topic" }
        }

        Item {
            anchors { left: tabRow.right; right: search.left; margins: 3 * Theme.gap; verticalCenter: parent.verticalCenter }
            height: Theme.controlHeight

            UISelectLayout { id: grades; width: Math.min(parent.width, 560); icon: "class"; placeholder: "Chọn lớp" }
            UISelectLayout { id: topics; width: grades.width; icon: "topic"; placeholder: "Chọn chủ đề"; visible: false }
        }

        InputField {
            id: search
            anchors { right: parent.right; rightMargin: 3 * Theme.gap; verticalCenter: parent.verticalCenter }
            width: Math.min(520, 0.29 * parent.width)
            icon: "search"
            placeholder: "Tìm bài học"
            rightRoom: 40
            inputMethodHints: Qt.ImhNoAutoUppercase

            UIButton {
                id: clear
                visible: search.text !== ""
                anchors.right: parent.right
                width: height
                height: parent.height
                text: "Xóa từ khóa"
                onClicked: search.text = ""

                Accessible.role: Accessible.Button
                Accessible.name: text

                FocusRing { visible: clear.activeFocus; anchors.margins: Theme.gap }
                Icon { anchors.centerIn: parent; name: "close"; size: 28; color: clear.hovered ? Theme.primary : Theme.softInk }
            }
        }
    }

    Item {
        id: content
        anchors { fill: parent; topMargin: board.height + Theme.lip; leftMargin: 3 * Theme.gap; rightMargin: 3 * Theme.gap }
    }
}
