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
        if (playing === "TeacherShake")
            cheer.restart();
    }

    Picture { anchors.fill: parent; source: "games/touch/teacher-body" }

    Picture {
        anchors.fill: parent
        source: "games/touch/teacher-arm"
        transform: Rotation { origin.x: 230 * teacher.unit; origin.y: 210 * teacher.unit; angle: teacher.wave }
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
        onTriggered: teacher.blinking = true
    }

    Delay { visible: teacher.blinking; seconds: 0.14; onTriggered: teacher.blinking = false }

    Delay { visible: teacher.playing === "TeacherShake"; seconds: 2.3; repeat: true; onTriggered: cheer.restart() }

    SequentialAnimation {
        id: cheer

        NumberAnimation { target: teacher; property: "wave"; to: -22; duration: 260; easing.type: Easing.InOutQuad }
        NumberAnimation { target: teacher; property: "wave"; to: 6; duration: 260; easing.type: Easing.InOutQuad }
        NumberAnimation { target: teacher; property: "wave"; to: -22; duration: 260; easing.type: Easing.InOutQuad }
        NumberAnimation { target: teacher; property: "wave"; to: 0; duration: 260; easing.type: Easing.InOutQuad }
    }
}
