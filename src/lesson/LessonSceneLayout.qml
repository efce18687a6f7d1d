import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

LessonScene {
    id: scene
    anchors.fill: parent
    introPanel: intro
    beginPanel: begin
    infoPanel: info
    photoSlidePanel: slides
    photoSlideVideoPanel: slidesAndVideos
    quizPanel: games
    videoStoryPanel: story
    partTitlePanel: titleCard
    partTitleVideoPanel: titleVideo
    slideCountDownPanel: slideClock
    setCountDownModal: timerDialog
    outlinePanel: outline
    teacherGuidePanel: guide
    countDownPanel: timerSign
    outroPanel: outro
    creditPanel: credits
    nextButton: next
    prevButton: back
    guideButton: guide.button
    menuButton: menu
    disableTouch: blocker
    musicButtons: [firstMusic.picture, secondMusic.picture]
    musicBar: music
    musicGrid: musicCells
    lessonTitleLabel: lessonTitle

    // What shows for the moment between two screens.
    Rectangle { anchors.fill: parent; color: info.visible ? Theme.paper : Theme.ink }

    IntroPanelLayout { id: intro }
    BeginPanelLayout { id: begin }
    PhotoSlidePanelLayout { id: slides }
    PhotoSlideVideoPanelLayout { id: slidesAndVideos }
    VideoStoryPanelLayout { id: story }
    QuizPanelLayout { id: games }
    PartTitlePanelLayout { id: titleCard }
    PartTitleVideoPanelLayout { id: titleVideo }
    OutroPanelLayout { id: outro }
    CreditPanelLayout { id: credits }

    Card {
        id: info
        visible: false
        x: 2 * Theme.gap
        y: 1.5 * Theme.gap
        width: lessonTitle.x + lessonTitle.paintedWidth + 3 * Theme.gap
        height: 72
        radius: Theme.radius
        borderWidth: 3

        Picture { x: Theme.gap; y: 2; width: 68; height: 68; source: "mascot/head" }

        Title {
            id: lessonTitle
            x: 84
            y: 4
            width: 480
            height: 64
            shrink: true
            fontSize: Theme.smallSize
            alignment: Qt.AlignLeft | Qt.AlignVCenter
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.edge
        y: 1.5 * Theme.gap
        spacing: 2 * Theme.gap

        SceneObject {
            id: timerSign
            visible: false
            width: setTime.width
            height: setTime.height

            TimeBadge { id: setTime; label.text: scene.FormatTime(scene.countDownTime) }
        }

        SlideCountDownPanelLayout { id: slideClock }
    }

    UIElement {
        id: music
        visible: false
        opacity: 0
        _fadeAnimation: true
        anchors { right: parent.right; bottom: parent.bottom; bottomMargin: Theme.edge }
        width: Theme.edge
        height: 176

        UIGrid {
            id: musicCells
            anchors.fill: parent
            cellSize: Qt.size(88, 88)
            hideInactive: true

            MusicButton { id: firstMusic; text: "Nhạc 1"; onClicked: scene.TurnMusic(0) }
            MusicButton { id: secondMusic; text: "Nhạc 2"; onClicked: scene.TurnMusic(1) }
        }
    }

    SetCountDownModalLayout { id: timerDialog }

    IconButton {
        id: back
        visible: false
        anchors { left: parent.left; leftMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
        size: Theme.childTarget
        color: Theme.white
        icon: "back"
        text: "Quay lại"
        onClicked: scene.OnPrevClick()
    }

    IconButton {
        id: next
        visible: false
        anchors { right: parent.right; rightMargin: 2 * Theme.gap; verticalCenter: parent.verticalCenter }
        size: Theme.childTarget
        color: Theme.sun
        icon: "next"
        text: "Tiếp tục"
        onClicked: scene.OnNextClick()
    }

    IconButton {
        id: menu
        visible: false
        anchors { right: parent.right; rightMargin: 3 * Theme.gap; top: parent.top; topMargin: 1.5 * Theme.gap }
        size: 80
        icon: "menu"
        text: "Mục lục"
        onClicked: outline.Show()
    }

    TeacherGuidePanelLayout { id: guide }
    OutlinePanelLayout { id: outline }

    Blocker { id: blocker; visible: false }
}
