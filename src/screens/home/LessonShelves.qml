pragma ComponentBehavior: Bound
import QtQuick
import Zor.Platform
import Zor.Screens
import Zor.Ui

// The look of both lesson lists: books on wooden shelves, or the mascot when there are none.
Item {
    id: shelves

    required property LessonList list

    anchors.fill: parent
    clip: true

    // Just enough planks to fill the view; they jump back by one shelf as it scrolls.
    Repeater {
        model: view.count > 0 ? Math.ceil(view.height / view.cellHeight) + 1 : 0

        Rectangle {
            required property int index

            y: (index + 1) * view.cellHeight - height - (view.contentY - view.originY) % view.cellHeight
            width: shelves.width
            height: 24
            color: "#C98A52"

            Rectangle { width: parent.width; height: 8; color: "#E2AD74" }
            Rectangle { y: parent.height; width: parent.width; height: 10; color: "#1F8A5A3F" }
        }
    }

    GridView {
        id: view
        objectName: "contentParent"
        anchors { fill: parent; leftMargin: 2 * Theme.gap; rightMargin: 2 * Theme.gap }
        cellWidth: Math.floor(width / Math.max(1, Math.floor(width / 276)))
        cellHeight: 356
        currentIndex: -1
        boundsBehavior: Flickable.StopAtBounds
        model: shelves.list.rows
        delegate: shelves.list.lessonItemTemplate
    }

    ScrollBar { target: view; x: shelves.width - width }

    Column {
        objectName: "emptyList"
        visible: view.count === 0
        anchors.centerIn: parent
        spacing: 2 * Theme.gap

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 400
            height: 400
            source: shelves.list.searched ? "mascot/think" : "mascot/sleep"
        }

        Title { text: shelves.list.searched ? "Không tìm thấy bài học nào." : "Chưa có bài học nào ở đây." }
    }
}
