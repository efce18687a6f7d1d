// Find the column: a crossword whose rows, each answered from four choices, spell a keyword down one column.
#pragma once

#include "games/findcolumn/FindColumnBoard.h"
#include "games/frame/AnswerItem.h"
#include "games/frame/Game.h"
#include "games/frame/Questions.h"
#include "ui/UIElement.h"

namespace FindColumnAnswer {

// `r` is the right answer's position, counted from 1.
struct QuestionJson : ChoiceJson
{
    // The keyword letter's position in the right answer without its spaces, counted from 1.
    QString keywordPosition{};
};
BOOST_DESCRIBE_STRUCT(QuestionJson, (ChoiceJson), (keywordPosition))

// The first entry is the keyword question; the others are the rows, top to bottom.
struct QuestionContainerJson
{
    std::vector<QuestionJson> data{};
};
BOOST_DESCRIBE_STRUCT(QuestionContainerJson, (), (data))

} // namespace FindColumnAnswer

class FindColumAnswerContainer
{
public:
    // Rows without a right answer are left out, for they have no letters to show.
    void SetData(const FindColumnAnswer::QuestionContainerJson& json);
    static QuestionRow ConvertFrom(const FindColumnAnswer::QuestionJson& entry);
    const std::vector<QuestionRow>& subQuestion() const { return _subQuestion; }
    const QuestionRow& mainQuestion() const { return _mainQuestion; }

private:
    std::vector<QuestionRow> _subQuestion;
    QuestionRow _mainQuestion;
};

class FindColumnAnswerGame : public Game
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, questionLabel)
    ZOR_FIELD(Label*, mainQuestionLabel)
    ZOR_FIELD(BoxRowAnswer*, boxRows)
    ZOR_FIELD(BoxAnswer*, boxAnswers)
    ZOR_FIELD(UIElement*, popupMainQuestion)
    ZOR_FIELD(SceneObject*, blocker)
    ZOR_FIELD(QString, soundClickRef)
    ZOR_FIELD(QString, soundRightRef)
    ZOR_FIELD(QString, soundWrongRef)
    // Where the rows and the answers stand while a row is being answered.
    ZOR_FIELD(double, rowsAsideX, -250)
    ZOR_FIELD(double, answersX, 372)

public:
    void StartView() override { RestartGame(); }
    void RestartGame();
    bool LoadQuestionData();
    void StartGame();
    void ChooseRow(QuestionRow* rowInfo);
    void ChooseAnswer(const AnswerInfo& answerInfo);
    // The teacher's reveal of the keyword column.
    Q_INVOKABLE void ShowFinalAnswer();
    // Shows the keyword question again; closing it then leaves the board as it is.
    Q_INVOKABLE void ShowPopupQuestion();

protected:
    void OnStart() override;

private:
    FindColumAnswerContainer container;
    std::optional<FindColumnAnswer::QuestionContainerJson> _loadedData;
    QuestionRow* _choosedRow = nullptr;
    bool _isBlockChoosedQuestion = false;
    QMetaObject::Connection _startOnClose;
    AssetHandle<AudioClip> _handleSoundClick;
    AssetHandle<AudioClip> _handleSoundRight;
    AssetHandle<AudioClip> _handleSoundWrong;
    AudioClipPtr _soundClick;
    AudioClipPtr _soundRight;
    AudioClipPtr _soundWrong;
};
