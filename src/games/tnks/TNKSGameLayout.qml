pragma ComponentBehavior: Bound
import QtQuick
import Zor.Games.Frame
import Zor.Games.Tnks
import Zor.Platform
import Zor.Ui

TNKSGame {
    id: game

    readonly property var letterColors: [Theme.primary, Theme.grape, Theme.sun, Theme.sky]

    // The votes of one letter, during the questions.
    component Tally: Box {
        id: tally

        required property int letter
        readonly property alias count: number

        width: 136
        height: 136
        radius: Theme.cardRadius
        color: Theme.sand

        Box {
            x: Theme.gap
            y: Theme.gap
            width: 56
            height: 56
            radius: 28
            color: game.letterColors[tally.letter]

            Title {
                anchors.fill: parent
                text: String.fromCharCode(65 + tally.letter)
                fontSize: 32
                color: Theme.textOn(parent.color)
            }
        }

        Title {
            id: number
            anchors { fill: parent; topMargin: 56; leftMargin: Theme.gap; rightMargin: Theme.gap }
            shrink: true
            text: "0"
            fontSize: 56
            color: Theme.ink
            onTextChanged: if (visible) jump.restart()
        }

        NumberAnimation { id: jump; target: tally; property: "scale"; from: 1.2; to: 1; duration: 400; easing.type: Easing.OutBack }
    }

    anchors.fill: parent
    boxAnswer: rows
    boxFinal: results
    mainQuestionLabel: question.label
    leftQuestionLabel: left.label
    choosedAnswerLabels: [a.count, b.count, c.count, d.count]
    skipButton: mainButton
    btnSkipColor: face
    defaultColor: Theme.sun
    endColor: Theme.disabled
    contentFinalLabel: finalText
    answerTypeLabel: letterText
    percentLabel: percentText
    countChooseLabel: votesText
    image: frame
    frameBG: [Theme.primary, Theme.grape, Theme.leaf, Theme.coral]
    blocker: cover
    clickSoundRef: "sounds/click"
    typerSoundRef: "sounds/typing"
    answerSoundRefs: ["sounds/answer-1", "sounds/answer-2", "sounds/answer-3"]
    infoSoundRefs: ["sounds/info-1", "sounds/info-2", "sounds/info-3"]
    onQuestionShown: question.type()

    Backdrop { source: "games/tnks/survey-village" }
    Graphic { id: frame }

    QuestionCard {
        id: question
        localY: 288
        accent: frame.color
        onTyping: game.StartTyperSound()
        onTyped: game.StopTyperSound()
    }

    TNKSBoxAnswer {
        id: rows
        localX: -184
        localY: -102
        width: 868
        height: 516
        items: [rowA, rowB, rowC, rowD]
        blocker: rowCover

        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1.5 * Theme.gap

            SurveyRow { id: rowA }
            SurveyRow { id: rowB }
            SurveyRow { id: rowC }
            SurveyRow { id: rowD }
        }

        Blocker { id: rowCover; visible: false }
    }

    Card {
        localX: 444
        localY: -102
        width: 344
        height: 516
        radius: 40
        borderColor: frame.color
        borderWidth: 6

        QuestionsLeft { id: left; x: 3 * Theme.gap; y: 3 * Theme.gap; width: parent.width - 6 * Theme.gap }

        Label {
            x: 3 * Theme.gap
            y: 128
            width: parent.width - 6 * Theme.gap
            text: "Số bạn chọn"
            fontSize: Theme.bodySize
            bold: true
            color: Theme.softInk
        }

        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 184
            columns: 2
            spacing: 2 * Theme.gap

            Tally { id: a; letter: 0 }
            Tally { id: b; letter: 1 }
            Tally { id: c; letter: 2 }
            Tally { id: d; letter: 3 }
        }
    }

    SceneObject {
        id: results
        visible: false
        anchors.fill: parent
        onVisibleChanged: if (visible) entrance.restart()

        Card {
            id: page
            localY: 16
            width: 1232
            height: 780
            radius: 48
            borderColor: frame.color
            borderWidth: 10

            Title {
                x: 5 * Theme.gap
                y: 4 * Theme.gap
                width: parent.width - 2 * x
                height: 72
                shrink: true
                text: "Kết quả bình chọn"
                fontSize: Theme.headlineSize
                color: Theme.primary
            }

            Box {
                id: tag
                x: 5 * Theme.gap
                y: 150
                width: 400
                height: 540
                radius: 40
                color: Theme.sand

                Title {
                    id: letterText
                    x: 2 * Theme.gap
                    y: 3 * Theme.gap
                    width: parent.width - 4 * Theme.gap
                    height: 72
                    shrink: true
                    fontSize: 52
                    color: Theme.ink
                }

                Title {
                    id: votesText
                    x: 2 * Theme.gap
                    y: 120
                    width: parent.width - 4 * Theme.gap
                    height: 150
                    shrink: true
                    fontSize: 140
                    color: Theme.primary
                }

                Label {
                    x: 2 * Theme.gap
                    y: 270
                    width: parent.width - 4 * Theme.gap
                    text: "lượt chọn"
                    fontSize: Theme.bodySize
                    bold: true
                    color: Theme.softInk
                }

                Box {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 * Theme.gap }
                    width: 240
                    height: 96
                    radius: 48
                    color: Theme.deepLeaf

                    Title { id: percentText; anchors.fill: parent; anchors.margins: Theme.gap; shrink: true; fontSize: 56; color: Theme.white }
                }
            }

            Label {
                id: finalText
                x: tag.x + tag.width + 5 * Theme.gap
                y: tag.y
                width: parent.width - x - 5 * Theme.gap
                height: tag.height - 120
                shrink: true
                bold: true
                fontSize: Theme.questionSize
                alignment: Qt.AlignLeft | Qt.AlignVCenter
            }

            Mascot { localX: 470; localY: 90 - page.height / 2; size: 240; pose: Mascot.Read }
        }

        NumberAnimation { id: entrance; target: page; property: "scale"; from: 0.6; to: 1; duration: 500; easing.type: Easing.OutBack }
    }

    Graphic { id: face; color: game.defaultColor }
    MainButton { id: mainButton; text: "Bỏ Qua"; color: face.color; onClicked: game.OnSkipClicked() }

    Blocker { id: cover; visible: false }
}
