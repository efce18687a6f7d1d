import QtQuick
import Zor.Platform
import Zor.Services
import Zor.Ui

// What the three lesson cards share: a framed picture, the lesson's number and name, and the button that doubles as
// the progress bar. Its children decorate the sheet, behind the words.
UILessonDialog {
    id: dialog

    property alias picture: art.source
    property alias paper: sheet.color
    property alias accent: badge.color
    property alias badgeTilt: badge.rotation
    property alias nameFont: name.fontFamily
    property alias nameSize: name.fontSize
    // Of the picture, the badge and the button.
    property real roundness: Theme.radius
    readonly property real pictureBottom: frame.y + frame.height
    default property alias decoration: ornaments.data

    anchors.fill: parent
    visible: false
    lessonOrder: order
    lessonName: name
    progress: bar
    buttonText: caption
    button: action
    onVisibleChanged: visible ? entrance.restart() : entrance.complete()

    Accessible.role: Accessible.Dialog
    Accessible.name: name.text

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Blocker {}

    Card {
        id: sheet
        anchors.centerIn: parent
        width: 900
        height: 780
        radius: frame.radius + frame.x

        Picture {
            id: art
            anchors.fill: frame
            anchors.margins: frame.border.width - 2
            fillMode: Picture.Crop
        }

        // Wide enough to cover the picture's square corners.
        Box {
            id: frame
            x: Theme.gap
            y: Theme.gap
            width: parent.width - 2 * x
            height: 380
            radius: Math.min(dialog.roundness, 36) + border.width
            color: "transparent"
            border.width: 20
            border.color: sheet.color
        }

        Item { id: ornaments; anchors.fill: parent }

        Box {
            id: badge
            x: 7 * Theme.gap
            y: dialog.pictureBottom - 44
            width: order.implicitWidth + 9 * Theme.gap
            height: 80
            radius: Math.min(dialog.roundness, height / 2)
            border.width: 5
            border.color: sheet.color

            Title { id: order; anchors.centerIn: parent; color: Theme.textOn(badge.color) }
        }

        TextMetrics {
            id: oneLine
            text: name.text
            font { family: name.fontFamily; bold: true; pixelSize: name.fontSize }
        }

        Title {
            id: name

            readonly property real room: parent.width - 22 * Theme.gap

            anchors { top: badge.bottom; bottom: action.top; margins: 2 * Theme.gap }
            x: (parent.width - width) / 2
            // A name that needs a second line is split near its middle, so that no word is left alone.
            width: oneLine.advanceWidth < room ? room : Math.min(room, 0.65 * oneLine.advanceWidth)
            fontSize: 54
            shrink: true
            minimumFontSize: Theme.smallSize
        }

        UIButton {
            id: action
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 6 * Theme.gap
            width: 480
            height: Theme.childTarget + Theme.lip
            text: caption.text
            onClicked: dialog.OnClick()

            ButtonFace {
                id: look

                readonly property bool busy: dialog.step === UILessonDialog.Downloading

                button: action
                radius: Math.min(dialog.roundness, Theme.childTarget / 2)
                greysOut: !busy
                color: busy ? Theme.white : dialog.step === UILessonDialog.Start ? Theme.deepLeaf : Theme.sun

                Graphic {
                    id: bar
                    x: Theme.gap
                    y: Theme.gap
                    width: (parent.width - 2 * x) * fillAmount
                    height: parent.height - 2 * y
                    clip: true

                    Box {
                        width: look.width - 2 * bar.x
                        height: parent.height
                        radius: look.radius - bar.x
                        color: Qt.lighter(Theme.leaf, 1.25)
                    }
                }

                Row {
                    anchors.centerIn: parent
                    spacing: 2 * Theme.gap

                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: !look.busy
                        size: 48
                        color: look.textColor
                        name: {
                            switch (dialog.step) {
                            case UILessonDialog.Start: return "play";
                            case UILessonDialog.Retry: return "replay";
                            case UILessonDialog.Locked: return "lock";
                            case UILessonDialog.NotOpened: return "clock";
                            default: return "download";
                            }
                        }
                    }

                    Title { id: caption; color: look.textColor; Accessible.ignored: true }
                }
            }
        }

        IconButton {
            x: parent.width - 0.75 * width
            y: -0.25 * width
            size: 80
            icon: "close"
            text: "Đóng"
            color: Theme.white
            onClicked: dialog.Dismiss()
        }
    }

    NumberAnimation {
        id: entrance
        target: sheet
        property: "scale"
        from: 0.85
        to: 1
        duration: 220
        easing.type: Easing.OutBack
    }
}
