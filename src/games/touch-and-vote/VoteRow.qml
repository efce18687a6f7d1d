import QtQuick
import Zor.Games.TouchAndVote
import Zor.Platform
import Zor.Ui

// A row of touch and vote: touching it marks its option, and its slider counts up to fifty votes. A bar fills behind
// the words as far as the votes go; at the reveal it fills wholly, green for the right option and red for the others.
TouchAndVoteAnswer {
    id: row

    readonly property VoteRows rows: parent as VoteRows

    // Each touch of the row, whether or not it still changes the mark.
    signal touched

    panel: face
    textValue: words
    textName: letter
    textVoted: count
    imageValue: bar
    imageBG: plate
    imageName: badge
    imageVoted: countBadge
    imageMask: mask
    slider: votes
    slideSoundRef: "sounds/answer-slide"
    visible: false
    width: rows ? rows.width : 1000
    height: rows ? rows.rowHeight : 96

    Graphic { id: bar; color: "#48BDFF" }
    Graphic { id: plate; color: "#48BDFF" }
    Graphic { id: badge }
    Graphic { id: countBadge }
    Graphic { id: mask; fillAmount: 0 }

    SceneObject {
        id: face
        localX: 0
        width: row.width
        height: row.height

        Button {
            anchors.fill: parent
            text: "Chọn " + letter.text
            onClicked: {
                row.touched();
                row.ChangeSelection();
            }
        }

        Box {
            y: 6
            width: parent.width
            height: parent.height
            radius: Math.min(Theme.cardRadius, height / 2)
            color: Theme.lipOf(plate.color)
        }

        Box {
            id: body
            width: parent.width
            height: parent.height
            radius: Math.min(Theme.cardRadius, height / 2)
            color: plate.color
            border.width: 4
            border.color: Theme.white

            Box {
                x: 4
                y: 4
                width: Math.max(height, (parent.width - 8) * mask.fillAmount)
                height: parent.height - 8
                visible: mask.fillAmount > 0
                radius: Math.min(Theme.cardRadius, height / 2) - 2
                color: bar.color
            }
        }

        Box {
            id: letterBadge
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            height: row.height - 16
            width: height
            radius: height / 2
            color: badge.color
            border.width: 4
            border.color: Theme.white

            Title { id: letter; anchors.fill: parent; fontSize: letterBadge.height * 0.55; color: Theme.ink }
        }

        Label {
            id: words
            anchors.left: letterBadge.right
            anchors.leftMargin: 2 * Theme.gap
            anchors.right: votes.left
            anchors.rightMargin: 2 * Theme.gap
            height: parent.height
            shrink: true
            bold: true
            fontSize: Math.min(Theme.answerSize, row.height * 0.42)
            alignment: Qt.AlignLeft | Qt.AlignVCenter
            color: Theme.white
            outlineColor: "#66000000"
            outlineDistance: 1.5
            minimumFontSize: 14
        }

        Slider {
            id: votes
            anchors.right: countPlate.left
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            width: 260
            height: Math.max(64, row.height - 8)
            name: "Số bạn chọn " + letter.text
            color: countBadge.color
            trackColor: Qt.rgba(1, 1, 1, 0.6)
            opacity: row.selected ? 1 : 0.45
        }

        Box {
            id: countPlate
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            height: row.height - 16
            width: Math.max(height, 88)
            radius: height / 2
            color: countBadge.color
            border.width: 4
            border.color: Theme.white

            Title { id: count; anchors.fill: parent; fontSize: countPlate.height * 0.5; color: Theme.textOn(countBadge.color) }
        }
    }
}
