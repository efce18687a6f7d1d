// The survey: questions without a right answer, in random order. Each choice is a vote for its letter, and the result
// pages show the letters from the most chosen down, each with its result text from the question file.
#pragma once

#include "games/frame/QuizGame.h"
#include "ui/controls/Button.h"

// One answer row of the survey. It takes a vote and judges nothing.
class TNKSAnswerItem : public Button
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_STATE(int, index, Index)
    ZOR_FIELD(Label*, answerLabel)
    // May be absent.
    ZOR_FIELD(Label*, bulletLabel)
    // The mark of the chosen row.
    ZOR_FIELD(SceneObject*, chooseObject)

public:
    using ChooseHandler = std::function<void(const AnswerInfo&)>;

    void SetData(int index, const AnswerInfo& info, ChooseHandler onChoose);
    const AnswerInfo& Data() const { return _data; }
    // A row without words ignores taps.
    Q_INVOKABLE void ExcuteFirst();
    // Takes the mark away, and shows or hides the words.
    void ShowAnswer(bool active, bool imediately);

private:
    AnswerInfo _data;
    ChooseHandler _onChoose;
};

// The survey's four rows, and the cover that keeps a second vote out.
class TNKSBoxAnswer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_LIST(TNKSAnswerItem, items)
    ZOR_FIELD(SceneObject*, blocker)

public:
    // Rows beyond the answers are hidden; a row whose answer is blank stays, and takes no tap.
    void SetData(const std::vector<AnswerInfo>& answerInfos, const TNKSAnswerItem::ChooseHandler& onChoose);
};

class TNKSGame : public QuizGame
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(TNKSBoxAnswer*, boxAnswer)
    // The result panel.
    ZOR_FIELD(SceneObject*, boxFinal)
    ZOR_FIELD(Label*, leftQuestionLabel)
    // The votes of each letter, shown during the questions.
    ZOR_LIST(Label, choosedAnswerLabels)
    // The main button and its face, which takes one of the two colours.
    ZOR_FIELD(Button*, skipButton)
    ZOR_FIELD(Graphic*, btnSkipColor)
    ZOR_FIELD(QColor, defaultColor)
    ZOR_FIELD(QColor, endColor)
    ZOR_FIELD(Label*, contentFinalLabel)
    ZOR_FIELD(Label*, answerTypeLabel)
    ZOR_FIELD(Label*, percentLabel)
    ZOR_FIELD(Label*, countChooseLabel)
    // A frame that takes one of the colours each time the survey is shown.
    ZOR_FIELD(Graphic*, image)
    ZOR_FIELD(QVariantList, frameBG)
    // Covers the game for a moment after a vote.
    ZOR_FIELD(SceneObject*, blocker)
    ZOR_FIELD(QStringList, answerSoundRefs)
    ZOR_FIELD(QStringList, infoSoundRefs)

public:
    // A letter and its votes.
    struct Gate
    {
        int indexGate = 0;
        int countChoose = 0;
    };

    TNKSGame();

    void LoadGameAssets() override;
    void StartView() override { InitGame(); }
    void InitGame();

    // The main button.
    Q_INVOKABLE void OnSkipClicked();
    void NexQuestion();

    // The letters from the most chosen down; equal votes keep the order A to D.
    static std::vector<Gate> Ranking(const std::array<Gate, MaxAnswers>& gates);
    // The integer part of the share, in single precision, with its sign; "0%" when nobody voted.
    static QString PercentText(int votes, int total);

protected:
    void OnEnable() override;

private:
    void StartGame();
    void ChooseAnswer(const AnswerInfo& answer);
    void ShowResultPage();
    bool HasFinal(int letter) const { return !_finals.value(letter).isEmpty(); }
    void SetMainButton(bool enabled);

    QuestionContainer container;
    QStringList _finals;
    Question _mainQuestion;
    std::array<Gate, MaxAnswers> _countChoosed;
    int _totalAnswerCount = 0;
    int _curentPageFinal = 0;
    std::vector<AudioClipPtr> _answerSounds;
    std::vector<AudioClipPtr> _infoSounds;
};
