pragma ComponentBehavior: Bound
import QtQuick
import Zor.Games.Frame
import Zor.Games.Wheel
import Zor.Platform
import Zor.Ui

// The wheel of fortune at a fair: the question and its hidden phrase above, the teams and the letters on the left,
// and the prize wheel on its stand on the right.
FortuneWheelGame {
    id: game

    readonly property var sliceKinds: [
        { name: "Điểm số", color: Theme.primary, text: "Mỗi chữ cái đúng được cộng số điểm ghi trên ô." },
        { name: "Nhân đôi", color: Theme.leaf, text: "Mỗi chữ cái đúng được thêm số điểm đội đang có." },
        { name: "Chia đôi", color: Theme.deepCoral, text: "Đội mất một nửa số điểm cho mỗi chữ cái đúng, và cả khi đoán sai." },
        { name: "Mất lượt", color: Theme.softInk, text: "Đội nhường lượt cho đội tiếp theo." },
        { name: "Thêm lượt", color: Theme.sun, text: "Đội được thêm một lượt quay." },
        { name: "May mắn", color: Theme.grape, text: "Không có điểm, nhưng đoán đúng vẫn được quay tiếp." }
    ]

    anchors.fill: parent
    winSoundRef: "sounds/win"
    loseSoundRef: "sounds/lose"
    clickSoundRef: "sounds/click"
    boxUsers: teams
    popUpChooseUsers: chooseTeams
    popUpEnd: ranking
    popUpAttention: attention
    boxAnswer: cells
    boxChooseChar: letters
    questionLabel: question
    currentScoreTeam: score
    spin: wheel
    winOutLineBoxEffect: outline
    loseEffect: pity
    blockTouchChar: lettersBlocker
    blockSpin: spinBlocker
    usersFinal: [first, second, third, fourth]

    container: WheelContainer {
        slices: [
            WheelSlice { type: WheelSlice.SCORE; value: "100"; rate: 1.2; color: "#1673C7" },
            WheelSlice { type: WheelSlice.LOST_TURN; value: "Mất lượt"; rate: 0.6; color: "#5B6680" },
            WheelSlice { type: WheelSlice.SCORE; value: "200"; rate: 1; color: "#FF9140" },
            WheelSlice { type: WheelSlice.DOUBLE; value: "Nhân đôi"; rate: 0.5; color: "#2FA85A" },
            WheelSlice { type: WheelSlice.SCORE; value: "+300"; rate: 0.9; color: "#27BDB0" },
            WheelSlice { type: WheelSlice.LUCKY; value: "May mắn"; rate: 0.5; color: "#8257E6" },
            WheelSlice { type: WheelSlice.SCORE; value: "400"; rate: 0.7; color: "#F2545B" },
            WheelSlice { type: WheelSlice.DIVINE; value: "Chia đôi"; rate: 0.5; color: "#CF3540" },
            WheelSlice { type: WheelSlice.SCORE; value: "500"; rate: 0.6; color: "#3D9BEB" },
            WheelSlice { type: WheelSlice.MORE_TURN; value: "Thêm lượt"; rate: 0.6; color: "#FFC53D" },
            WheelSlice { type: WheelSlice.SCORE; value: "150"; rate: 1; color: "#FF9DB8" },
            WheelSlice { type: WheelSlice.LOST_TURN; value: "Mất lượt"; rate: 0.6; color: "#5B6680" }
        ]
    }

    Backdrop { source: "games/wheel/fair" }

    // Narrow enough to leave the lesson's corners free.
    Card {
        localY: 400
        width: 1080
        height: 150

        Label {
            id: question
            anchors.fill: parent
            anchors.margins: 3 * Theme.gap
            shrink: true
            fontSize: Theme.questionSize
            bold: true
        }
    }

    Graphic {
        id: outline
        localY: 262
        width: cells.cellsSize.width + 4 * Theme.gap
        height: cells.cellsSize.height + 3 * Theme.gap
        visible: false

        Box { anchors.fill: parent; radius: 30; color: "transparent"; border.width: 8; border.color: outline.color }
    }

    BoxCharAnswer {
        id: cells
        localY: 262
        width: 1220
        height: 112
        area: Qt.size(width, height)
        limitCol: 14
        attachMent: cellGrid
        itemTemplate: AnswerCell {}

        UIGrid { id: cellGrid; localX: 0; localY: 0; cellSize: Qt.size(84, 100); hideInactive: true }
    }

    BoxUsers {
        id: teams
        localX: -282
        localY: 128
        width: 676
        height: 118
        attachMent: teamGrid
        itemTemplate: TeamCard {}

        UIGrid { id: teamGrid; localX: 0; localY: 0; col: 4; cellSize: Qt.size(170, 118); hideInactive: true }
    }

    SceneObject {
        localX: -282
        localY: 8
        width: 380
        height: 84

        Box { anchors.fill: parent; radius: 42; color: Theme.ink; border.width: 4; border.color: Theme.sun }
        Title { id: score; anchors.fill: parent; anchors.margins: Theme.gap; shrink: true; fontSize: 46; color: Theme.sun }
    }

    SceneObject {
        localX: -282
        localY: -196
        width: 676
        height: 250

        BoxChar {
            id: letters
            anchors.fill: parent
            attachMent: keyGrid
            itemTemplate: LetterKey {}

            UIGrid { id: keyGrid; localX: 0; localY: 0; col: 9; cellSize: Qt.size(76, 84); hideInactive: true }
        }

        Blocker { id: lettersBlocker; visible: false }
    }

    SpinWheel {
        id: wheel
        localX: 372
        localY: -90
        scale: 0.9

        SceneObject {
            width: 132
            height: 132
            localX: 0
            localY: 0

            UIButton {
                id: spinButton
                anchors.fill: parent
                text: "Quay"
                onClicked: game.StartRoll()

                Box { y: Theme.lip; width: parent.width; height: parent.height - Theme.lip; radius: width / 2; color: Theme.lipOf(Theme.coral) }
                Graphic {
                    id: hub
                    y: spinButton.pressed ? Theme.lip - 2 : 0
                    width: parent.width
                    height: parent.height - Theme.lip
                    color: Theme.coral
                    opacity: spinBlocker.visible ? 0.55 : 1

                    Box { anchors.fill: parent; radius: width / 2; color: hub.color; border.width: 6; border.color: Theme.white }
                    Title { anchors.fill: parent; text: spinButton.text; fontSize: 36; color: Theme.white }
                    EffectSpin { image: hub; targetColor: Theme.deepCoral; duration: 0.6 }
                }
            }

            Blocker { id: spinBlocker; visible: false }
        }
    }

    TextButton {
        localX: -480
        localY: -436
        width: 240
        height: Theme.childTarget
        icon: "info"
        fontSize: 32
        color: Theme.white
        text: "Luật chơi"
        onClicked: {
            game.PlaySoundClick();
            game.ShowBoxAttention();
        }
    }

    MainButton { localX: -150; text: "Đáp Án"; onClicked: game.ShowAnswer() }

    ParticleSystemAutoDestroy {
        id: pity
        localX: -282
        localY: -196
        width: 460
        height: 170
        visible: false
        onEffectEnded: game.CheckNextTurn()
        onVisibleChanged: if (visible) popIn.restart()

        Card {
            id: bubble
            anchors.fill: parent
            radius: 85
            borderColor: Theme.coral
            borderWidth: 8

            Box {
                x: 28
                anchors.verticalCenter: parent.verticalCenter
                width: 112
                height: 112
                radius: 56
                color: Theme.coral

                Icon { anchors.centerIn: parent; name: "cross"; size: 64; color: Theme.white }
            }
            Title { x: 160; width: parent.width - 190; height: parent.height; shrink: true; text: "Tiếc quá!"; fontSize: 56; color: Theme.deepCoral }
        }

        NumberAnimation { id: popIn; target: bubble; property: "scale"; from: 0.3; to: 1; duration: 450; easing.type: Easing.OutBack }

        // Drops burst out of the cross's badge and fall back; the effect, and the turn, end with the last of them.
        ParticleSystem {
            localX: -146
            localY: 0
            width: 90
            height: 90
            count: 14
            lifetime: 1.6
            lifetimeSpread: 0.3
            speed: 360
            speedSpread: 0.5
            angle: 90
            angleSpread: 55
            gravity: 480
            delegate: Component {
                Box {
                    property int index
                    readonly property real size: [56, 40, 48][index % 3]

                    width: size
                    height: size
                    radius: size / 2
                    color: [Theme.coral, Theme.softInk, Theme.deepCoral][index % 3]
                    border.width: 4
                    border.color: Theme.white
                }
            }
        }
    }

    component Sheet: UIElement {
        id: sheet

        default property alias content: card.data
        property alias cardWidth: card.width
        property alias cardHeight: card.height

        anchors.fill: parent
        visible: false
        opacity: 0
        _fadeAnimation: true

        Rectangle { anchors.fill: parent; color: Theme.scrim }
        Blocker {}

        Card {
            id: card
            localX: 0
            localY: 0
            radius: 48
            borderColor: Theme.sun
            borderWidth: 10
        }
    }

    Sheet {
        id: chooseTeams
        cardWidth: 960
        cardHeight: 520

        Title { x: 0; y: 56; width: parent.width; height: 80; text: "Lớp mình chơi mấy đội?"; fontSize: Theme.headlineSize; color: Theme.primary }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            spacing: 3 * Theme.gap

            Repeater {
                model: 4

                TextButton {
                    required property int index
                    width: 200
                    height: 200
                    fontSize: 48
                    color: [Theme.coral, Theme.primary, Theme.leaf, Theme.grape][index]
                    text: (index + 1) + " đội"
                    onClicked: game.ChooseUserCount(index)
                }
            }
        }

        Label {
            x: 0
            y: 420
            width: parent.width
            height: 56
            shrink: true
            text: "Các đội lần lượt quay bánh xe rồi đoán chữ cái."
            color: Theme.softInk
        }
    }

    Sheet {
        id: attention
        cardWidth: 1120
        cardHeight: 800

        Title { x: 0; y: 36; width: parent.width; height: 76; text: "Luật chơi"; fontSize: Theme.headlineSize; color: Theme.primary }

        Column {
            id: kinds
            x: 56
            y: 128
            width: parent.width - 112
            spacing: Theme.gap

            Repeater {
                model: game.sliceKinds

                Item {
                    id: kind
                    required property var modelData
                    width: kinds.width
                    height: 80

                    Box { width: 210; height: 64; y: 8; radius: 32; color: kind.modelData.color
                        Title { anchors.fill: parent; anchors.margins: 4; shrink: true; text: kind.modelData.name; fontSize: 30; color: Theme.textOn(kind.modelData.color) }
                    }
                    Label { x: 232; width: parent.width - 232; height: parent.height; shrink: true; alignment: Qt.AlignLeft | Qt.AlignVCenter; text: kind.modelData.text; fontSize: Theme.bodySize }
                }
            }
        }

        TextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 4 * Theme.gap
            width: 300
            height: Theme.childTarget
            fontSize: 36
            icon: "check"
            text: "Đã hiểu"
            onClicked: {
                game.PlaySoundClick();
                attention.Close();
            }
        }
    }

    EndPanel {
        id: ranking
        title: "Bảng xếp hạng"
        onProceed: game.NextPart()

        RankRow { id: first; place: 1; anchors.horizontalCenter: parent.horizontalCenter }
        RankRow { id: second; place: 2; anchors.horizontalCenter: parent.horizontalCenter }
        RankRow { id: third; place: 3; anchors.horizontalCenter: parent.horizontalCenter }
        RankRow { id: fourth; place: 4; anchors.horizontalCenter: parent.horizontalCenter }

        TextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: Theme.controlHeight + Theme.lip
            icon: "replay"
            color: Theme.white
            text: "Chơi lại"
            onClicked: {
                game.PlaySoundClick();
                game.Replay();
            }
        }
    }
}
