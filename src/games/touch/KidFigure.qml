import QtQuick
import Zor.Games.Frame
import Zor.Platform
import Zor.Ui

// A classmate holding the sign of an option. "KidIdle" sways and blinks now and then; "KidShake" shakes the head in
// surprise. The game colours the sign and moves the child.
Animator {
    id: kid

    property int variant
    readonly property alias sign: plate
    readonly property alias name: letter
    readonly property real unit: width / 300
    property real sway: 0
    property real shake: 0
    property bool blinking: false

    signal touched

    width: 186
    height: 440 * unit
    onPlayingChanged: {
        sway = 0;
        shake = 0;
        blinking = false;
        if (playing === "KidShake")
            startle.restart();
    }

    Button {
        anchors.fill: parent
        text: "Bạn " + String.fromCharCode(65 + kid.variant)
        onClicked: kid.touched()
    }

    Item {
        anchors.fill: parent
        transform: Rotation { origin.x: kid.width / 2; origin.y: kid.height; angle: kid.sway }

        Picture { anchors.fill: parent; source: "games/touch/kid-" + kid.variant + "-body"; detail: 1.2 }

        Picture {
            id: head
            x: 150 * kid.unit - width / 2
            y: 138 * kid.unit - height / 2
            width: 300 * kid.unit / 1.1
            height: width
            detail: 1.2
            source: "games/touch/kid-" + kid.variant + "-"
                    + (kid.playing === "KidShake" ? "wonder" : kid.blinking ? "blink" : "smile")
            transform: Rotation { origin.x: head.width / 2; origin.y: head.height * 0.8; angle: kid.shake }
        }

        Graphic {
            id: plate
            x: 150 * kid.unit - width / 2
            y: 262 * kid.unit - height / 2
            width: 124 * kid.unit
            height: 96 * kid.unit

            Box {
                anchors.fill: parent
                radius: 14 * kid.unit
                color: plate.color
                border.width: 5 * kid.unit
                border.color: Qt.darker(plate.color, 1.25)
            }

            Label {
                id: letter
                anchors.fill: parent
                text: String.fromCharCode(65 + kid.variant)
                fontFamily: Theme.titleFont
                bold: true
                fontSize: 64 * kid.unit
                Accessible.ignored: true
            }
        }
    }

    Delay {
        visible: kid.playing === "KidIdle"
        seconds: 2.4 + kid.variant * 0.6
        repeat: true
        onTriggered: {
            kid.blinking = true;
            idle.restart();
        }
    }

    Delay { visible: kid.blinking; seconds: 0.13; onTriggered: kid.blinking = false }

    SequentialAnimation {
        id: idle

        NumberAnimation { target: kid; property: "sway"; to: 3; duration: 400; easing.type: Easing.InOutQuad }
        NumberAnimation { target: kid; property: "sway"; to: -3; duration: 700; easing.type: Easing.InOutQuad }
        NumberAnimation { target: kid; property: "sway"; to: 0; duration: 400; easing.type: Easing.InOutQuad }
    }

    Delay { visible: kid.playing === "KidShake"; seconds: 2.2; repeat: true; onTriggered: startle.restart() }

    SequentialAnimation {
        id: startle

        NumberAnimation { target: kid; property: "shake"; to: -14; duration: 90 }
        NumberAnimation { target: kid; property: "shake"; to: 14; duration: 160 }
        NumberAnimation { target: kid; property: "shake"; to: -10; duration: 140 }
        NumberAnimation { target: kid; property: "shake"; to: 6; duration: 120 }
        NumberAnimation { target: kid; property: "shake"; to: 0; duration: 90 }
    }
}
