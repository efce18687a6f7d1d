import QtQuick
import Zor.Games.Frame
import Zor.Platform

// The teacher. "TeacherIdle" blinks now and then; "TeacherShake" laughs and waves her arm for the class.
Animator {
    id: teacher

    readonly property real unit: width / 360
    property real wave: 0
    property bool blinking: false

    width: 288
    height: 520 * unit
    onPlayingChanged: {
        wave = 0;
        blinking = false;
    }

    Picture { anchors.fill: parent; source: "games/touch/teacher-body" }

    Picture {
        anchors.fill: parent
        source: "games/touch/teacher-arm"
        transform: Rotation { origin.x: 220 * teacher.unit; origin.y: 308 * teacher.unit; angle: teacher.wave }
    }

    Picture {
        y: 28 * teacher.unit
        width: parent.width
        height: 320 * teacher.unit
        source: "games/touch/teacher-"
                + (teacher.playing === "TeacherShake" ? "laugh" : teacher.blinking ? "blink" : "smile")
    }

    Delay {
        visible: teacher.playing === "TeacherIdle"
        seconds: 3.1
        repeat: true
        onTriggered: blink.restart()
    }

    SequentialAnimation {
        id: blink

        PropertyAction { target: teacher; property: "blinking"; value: true }
        PauseAnimation { duration: 140 }
        PropertyAction { target: teacher; property: "blinking"; value: false }
    }

    SequentialAnimation {
        running: teacher.playing === "TeacherShake"
        loops: Animation.Infinite

        NumberAnimation { target: teacher; property: "wave"; to: -22; duration: 260; easing.type: Easing.InOutQuad }
        NumberAnimation { target: teacher; property: "wave"; to: 6; duration: 260; easing.type: Easing.InOutQuad }
        NumberAnimation { target: teacher; property: "wave"; to: -22; duration: 260; easing.type: Easing.InOutQuad }
        NumberAnimation { target: teacher; property: "wave"; to: 0; duration: 260; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1200 }
    }
}
