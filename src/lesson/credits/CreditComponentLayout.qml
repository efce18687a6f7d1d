pragma ComponentBehavior: Bound
import QtQuick
import Zor.Lesson
import Zor.Platform
import Zor.Ui

// A certificate for the class, with the teacher's rating form beside it.
CreditComponent {
    id: card

    // The entrance: the certificate flutters in like a sheet of paper, and confetti flies out from behind it.
    property real _DistortAmount: 0
    property real _Alpha: 1

    // A line of the certificate, which ripples until the sheet has come to rest.
    component Line: Title {
        x: (parent.width - width) / 2 + 28 * card._DistortAmount * Math.sin(y / 70 + 5 * card._DistortAmount)
        width: 680
        height: 1.5 * fontSize
        shrink: true
    }

    component Fact: Item {
        property alias caption: name.text
        readonly property alias label: value

        width: 250
        height: 104

        Label { id: name; width: parent.width; fontSize: Theme.smallSize; color: Theme.softInk }
        Title { id: value; y: 32; width: parent.width; height: 64; shrink: true; fontSize: Theme.bodySize; alignment: Qt.AlignHCenter | Qt.AlignTop }
    }

    component Star: RatingStarLayout { onOnClick: place => card.OnStarClick(place) }

    anchors.fill: parent
    visible: false
    opacity: _Alpha
    departmentEducation: province
    divisionEducation: district
    centerName1: school
    teacherName: teacher.label
    grade: level.label
    className: pupils
    completesLessons: progress.label
    lessonName: subject
    commnentInput: comment
    stars: [first, second, third, fourth, fifth]
    sendButton: send
    backgroundImage: scenery
    bgImageAssetRef: "backgrounds/evening"

    CreditAnimation { mat: card }

    Backdrop { id: scenery; source: "backgrounds/evening" }

    Picture {
        localX: -230
        width: 1200
        height: 1000
        source: "ui/confetti"
        scale: 1 - 0.35 * card._DistortAmount
        rotation: -20 * card._DistortAmount
    }

    Picture {
        localX: -230
        width: 900
        height: 840
        source: "ui/certificate"
        scale: 1 - 0.2 * card._DistortAmount
        rotation: 4 * card._DistortAmount * Math.sin(4 * card._DistortAmount)

        Line { id: province; y: 66; width: 560; fontSize: 26; color: Theme.softInk }
        Line { id: district; y: 102; width: 560; fontSize: 26; color: Theme.softInk }
        Line { y: 160; width: 480; height: 104; text: "GIẤY KHEN"; fontSize: 72; color: Theme.white }
        Line { y: 296; text: "Khen tặng tập thể lớp"; fontFamily: Theme.readingFont; bold: false; fontSize: 32 }
        Line { id: pupils; y: 336; width: 440; height: 116; fontSize: 96; color: Theme.primary }
        Line { id: school; y: 450; width: 740; height: 52; markup: true; fontSize: 34 }
        Line { y: 508; text: "đã hoàn thành bài học"; fontFamily: Theme.readingFont; bold: false; fontSize: 30 }
        Line { id: subject; y: 552; width: 740; height: 84; fontSize: 46; color: Theme.deepCoral }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 662

            Fact { id: level; width: 200; caption: "Khối" }
            Fact { id: teacher; width: 300; caption: "Giáo viên" }
            Fact { id: progress; width: 200; caption: "Đã học trước đó" }
        }
    }

    Mascot {
        localX: 430
        localY: 240 - 150 * card._DistortAmount
        size: 340
        pose: Mascot.Cheer

        // A halo, so that the mascot stands out on any picture.
        Box { z: -1; x: -20; y: 4; width: 380; height: 380; radius: 190; color: "#55FFC53D" }
        Box { z: -1; y: 24; width: 340; height: 340; radius: 170; color: "#FFEDB8" }
    }

    Card {
        localX: 430
        localY: -156 - 60 * card._DistortAmount
        width: 380
        height: 500

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 3 * Theme.gap
            width: 340
            spacing: 2 * Theme.gap

            Title { width: parent.width; height: 40; text: "Đánh giá bài học"; fontSize: 32; color: Theme.primary }

            Row {
                Star { id: first; index: 0 }
                Star { id: second; index: 1 }
                Star { id: third; index: 2 }
                Star { id: fourth; index: 3 }
                Star { id: fifth; index: 4 }
            }

            InputArea { id: comment; width: parent.width; height: 216; placeholder: "Thầy cô thấy bài học thế nào?" }
            TextButton { id: send; width: parent.width; icon: "mail"; text: "Gửi phản hồi"; onClicked: card.OnSendClick() }
        }
    }
}
