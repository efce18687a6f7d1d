pragma ComponentBehavior: Bound
import QtQuick
import Zor.Games.Frame
import Zor.Games.Quizks
import Zor.Platform
import Zor.Ui

QuizKSGame {
    id: game

    // A count out of all questions, its share, and a bar of that share.
    component Tally: Column {
        id: tally

        property alias caption: heading.text
        property color accent: Theme.primary
        readonly property alias count: number
        readonly property alias percent: share

        width: parent.width
        spacing: Theme.gap

        Label { id: heading; width: parent.width; fontSize: Theme.bodySize; bold: true; color: Theme.softInk }

        Item {
            width: parent.width
            height: 72

            Title {
                id: number
                width: parent.width - pill.width - Theme.gap
                height: parent.height
                shrink: true
                alignment: Qt.AlignLeft | Qt.AlignVCenter
                fontSize: 60
                color: tally.accent
            }

            Box {
                id: pill
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 128
                height: 56
                radius: 28
                color: tally.accent

                Title { id: share; anchors.fill: parent; shrink: true; fontSize: Theme.buttonSize; color: Theme.white }
            }
        }

        ProgressBar { width: parent.width; height: 20; color: tally.accent; fillAmount: (parseInt(share.text) || 0) / 100 }
    }

    anchors.fill: parent
    boxAnswer: answers
    mainQuestionLabel: question.label
    completeCountLabel: completion.count
    completePercentLabel: completion.percent
    resultCountLabel: result.count
    resultPercentLabel: result.percent
    leftQuestionLabel: left.label
    textRankLabel: rankText
    endGame: end
    skipButton: mainButton
    btnSkipColor: face
    defaultColor: Theme.sun
    endColor: Theme.disabled
    rank: rankPicture
    strRank: [
        "Cả lớp cố gắng thêm một chút nữa nhé!",
        "Khá lắm! Cả lớp cùng ôn lại bài nhé!",
        "Giỏi lắm! Cả lớp nhớ bài rất tốt!",
        "Xuất sắc! Cả lớp thật tuyệt vời!"
    ]
    clickSoundRef: "sounds/click"
    typerSoundRef: "sounds/typing"
    rightSoundRefs: ["sounds/right-1", "sounds/right-2", "sounds/right-3"]
    wrongSoundRefs: ["sounds/wrong-1", "sounds/wrong-2", "sounds/wrong-3"]
    rankSpriteRefs: ["games/quizks/rosette-sun", "games/quizks/rosette-coral", "games/quizks/rosette-sky"]
    onQuestionShown: question.type()

    Backdrop { source: "games/quizks/quiz-yard" }

    QuestionCard { id: question; localY: 288; onTyping: game.StartTyperSound(); onTyped: game.StopTyperSound() }
    AnswerColumn { id: answers; localX: -184; localY: -102; width: 868 }

    MoveXAnim {
        localX: 444
        localY: -102
        width: 344
        height: 516

        Card {
            anchors.fill: parent
            radius: 40
            borderColor: Theme.primary
            borderWidth: 6

            Column {
                anchors.fill: parent
                anchors.margins: 3 * Theme.gap
                spacing: 2 * Theme.gap

                QuestionsLeft { id: left; width: parent.width }

                Tally { id: completion; caption: "Đã trả lời" }
                Tally { id: result; caption: "Trả lời đúng"; accent: Theme.deepLeaf }
            }
        }
    }

    EndPanel {
        id: end
        title: "Kết quả của cả lớp"
        onProceed: game.NextPart()

        // One row, so that the panel and its mascot fit under the top of a wide screen.
        Item {
            width: parent.width
            height: 200

            Picture { id: rankPicture; width: 200; height: 200 }

            Label {
                id: rankText
                x: rankPicture.width + 3 * Theme.gap
                width: parent.width - x
                height: 120
                shrink: true
                bold: true
                fontSize: Theme.questionSize
                color: Theme.ink
                alignment: Qt.AlignLeft | Qt.AlignVCenter
            }

            Row {
                x: rankText.x
                y: rankText.height + Theme.gap
                spacing: Theme.gap

                Label {
                    width: rankText.width - stars.width - parent.spacing
                    height: 72
                    shrink: true
                    text: "Đúng " + result.count.text + " câu"
                    fontSize: Theme.titleSize
                    color: Theme.deepLeaf
                    bold: true
                    alignment: Qt.AlignLeft | Qt.AlignVCenter
                }

                Row {
                    id: stars
                    spacing: Theme.gap

                    Repeater {
                        model: 3

                        Picture {
                            required property int index

                            width: 72
                            height: 72
                            source: index < game.rankLevel ? "ui/star-on" : "ui/star-off"
                        }
                    }
                }
            }
        }
    }

    Graphic { id: face; color: game.defaultColor }
    MainButton { id: mainButton; text: "Bỏ Qua"; color: face.color; onClicked: game.SkipQuestion() }
}
