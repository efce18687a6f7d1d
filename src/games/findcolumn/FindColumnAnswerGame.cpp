/*
 * Runs a keyword crossword from loading its questions to the final reveal. RestartGame reads the
 * data, splits it into the keyword question and the rows, and shows the keyword popup; closing
 * that popup builds the board. A tap on a row leads to ChooseRow, which binds the answer buttons,
 * and a tap on an answer leads to ChooseAnswer, which judges it after a delay. Between the two,
 * _isBlockChoosedQuestion holds back the rows while the blocker of the answer box holds back the
 * answers.
 */
#include "games/findcolumn/FindColumnAnswerGame.h"

#include "core/CollectionExtensions.h"
#include "games/frame/GameLoaders.h"

namespace {

// Equal to the answer button's own clock, so the verdict sound falls on the first blink. Change
// the two together.
constexpr double JudgeDelay = 2;
constexpr double BlockAfterLastRow = 1;
// Counted from the tap: the button's clock takes 2 seconds and its three blinks 3 more, so taps
// come back as the final colour settles.
constexpr double RowUnlockDelay = 5;
constexpr double BlockAfterReveal = 2;
constexpr double SlideTime = 0.5;
constexpr double AnswersStartX = 1500;
constexpr auto StartHint = "Chọn 1 hàng ngang để bắt đầu";

} // namespace

void FindColumAnswerContainer::SetData(const FindColumnAnswer::QuestionContainerJson& json)
{
    _subQuestion.clear();
    _mainQuestion = {};
    for (int i = 0; i < std::ssize(json.data); ++i) {
        QuestionRow row = ConvertFrom(json.data[i]);
        if (i == 0)
            _mainQuestion = std::move(row);
        else if (!row.Word().isEmpty())
            _subQuestion.push_back(std::move(row));
    }
}

QuestionRow FindColumAnswerContainer::ConvertFrom(const FindColumnAnswer::QuestionJson& entry)
{
    QuestionRow row{.question = entry.q};
    // A right position beyond MaxAnswers marks no answer, and SetData then drops the row.
    for (int i = 0; i < std::min<qsizetype>(entry.a.size(), MaxAnswers); ++i) {
        FindColumnAnswer::AnswerInfo answer;
        answer.answer = entry.a[i];
        // Compared as text: "2" marks the entry at i = 1, while "02" marks none.
        answer.isCorrect = entry.r == QString::number(i + 1);
        if (answer.isCorrect) {
            bool readable = false;
            const int position = entry.keywordPosition.toInt(&readable);
            // "3" becomes index 2. Unreadable text gives -1, which matches no letter.
            answer.indexMainChar = readable ? position - 1 : -1;
        }
        row.answers.push_back(answer);
    }
    // Only after the loop, because `r` counts in the file's order. From here the flag and the
    // letter index travel inside each answer.
    CollectionExtensions::ShuffleInPlace(row.answers);
    return row;
}

void FindColumnAnswerGame::OnStart()
{
    AudioClipLoader::Load(*this, soundClickRef, _handleSoundClick, [this](AudioClipPtr clip) { _soundClick = clip; });
    AudioClipLoader::Load(*this, soundRightRef, _handleSoundRight, [this](AudioClipPtr clip) { _soundRight = clip; });
    AudioClipLoader::Load(*this, soundWrongRef, _handleSoundWrong, [this](AudioClipPtr clip) { _soundWrong = clip; });
}

bool FindColumnAnswerGame::LoadQuestionData()
{
    _loadedData = ReadFirstQuestionFile<FindColumnAnswer::QuestionContainerJson>();
    return _loadedData.has_value();
}

void FindColumnAnswerGame::RestartGame()
{
    StopAll();
    _isBlockChoosedQuestion = false;
    _choosedRow = nullptr;
    blocker->SetActive(false);
    boxAnswers->SetActive(false);
    if (!LoadQuestionData() || _loadedData->data.empty()) {
        NextPart();
        return;
    }
    container.SetData(*_loadedData);
    questionLabel->SetText(StartHint);
    mainQuestionLabel->SetText(container.mainQuestion().question);
    boxRows->SetActive(false);
    popupMainQuestion->Show();
    // However many parts use the game, the rows are built once for each closing.
    QObject::disconnect(_startOnClose);
    _startOnClose = connect(popupMainQuestion, &UIElement::startClose, this, [this] {
        QObject::disconnect(_startOnClose);
        StartGame();
    });
}

void FindColumnAnswerGame::StartGame()
{
    SetActive(true);
    boxRows->SetActive(true);
    boxRows->SetLocalX(0);
    _choosedRow = nullptr;
    // The board gets its own copy, so the states it changes never reach the container. The
    // pointers that come back to ChooseRow point into that copy.
    boxRows->SetData(DeepClone(container.subQuestion()), [this](QuestionRow* row) { ChooseRow(row); });
    boxAnswers->SetActive(false);
}

void FindColumnAnswerGame::ChooseRow(QuestionRow* rowInfo)
{
    if (_isBlockChoosedQuestion)
        return;
    boxAnswers->blocker->SetActive(false);
    PlaySound(_soundClick);
    if (rowInfo->rowState == RowState::RESULT_COMPLETE)
        return;

    _choosedRow = rowInfo;
    boxAnswers->SetActive(true);
    // The copy keeps only the base part of each answer. The keyword index stays behind in the row,
    // where the board reads it.
    boxAnswers->SetData(
        {rowInfo->answers.begin(), rowInfo->answers.end()}, [this](const AnswerInfo& answer) { ChooseAnswer(answer); });
    boxAnswers->SetLocalX(AnswersStartX);
    Play(MoveX(boxAnswers, answersX, SlideTime).Ease(QEasingCurve::OutExpo));
    Play(MoveX(boxRows, rowsAsideX, SlideTime).Ease(QEasingCurve::OutExpo));
    boxRows->ChooseRow(rowInfo);
    questionLabel->SetText(rowInfo->question);
}

void FindColumnAnswerGame::ChooseAnswer(const AnswerInfo& answerInfo)
{
    boxAnswers->blocker->SetActive(true);
    _isBlockChoosedQuestion = true;
    PlaySound(_soundClick);
    if (answerInfo.isCorrect) {
        // Taken at the tap, so the delayed call opens the row that was answered, whatever
        // _choosedRow holds by then.
        QuestionRow* row = _choosedRow;
        DelayAction(JudgeDelay, [this, row] {
            PlaySound(_soundRight);
            boxRows->Open(row);
            // Has to follow Open, which sets the state that this check reads.
            if (boxRows->CheckOpenAll())
                DelayAction(BlockAfterLastRow, [this] { blocker->SetActive(true); });
        });
        DelayAction(RowUnlockDelay, [this] { _isBlockChoosedQuestion = false; });
    } else {
        DelayAction(JudgeDelay, [this] { PlaySound(_soundWrong); });
        // Only the answers unlock. The rows stay blocked, so this row must be answered right
        // before another can be chosen.
        DelayAction(RowUnlockDelay, [this] { boxAnswers->blocker->SetActive(false); });
    }
}

void FindColumnAnswerGame::ShowFinalAnswer()
{
    PlaySound(_soundClick);
    boxRows->ShowFinalAnswer();
    DelayAction(BlockAfterReveal, [this] { blocker->SetActive(true); });
}

void FindColumnAnswerGame::ShowPopupQuestion()
{
    PlaySound(_soundClick);
    QObject::disconnect(_startOnClose);
    popupMainQuestion->Show();
}
