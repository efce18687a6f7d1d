/*
 * Runs questions from a store, one at a time. PickQuestion takes one out and gives its answers to
 * the box, whose callback, ChooseAnswer, raises the blocker, holds the main button and starts a
 * judging routine. A right pick leads through MoveOn to the next question, or to the end panel
 * once the store is empty; a wrong one is counted and leaves the same question open. A reveal
 * moves on without counting. The current question has already left the store, so IsLastQuestion is
 * true while the last one is still on screen.
 */
#include "games/frame/CountingQuiz.h"

#include "core/CollectionExtensions.h"

namespace {

constexpr double PauseBeforeNextQuestion = 2;
constexpr auto GoOnText = "Tiếp Theo";

} // namespace

void CountingQuiz::OnEnable()
{
    // The pictures load in the background, so the list can still be empty here; the picture then
    // stays as it is.
    if (image && !_background.empty())
        image->SetSprite(CollectionExtensions::GetRandom(_background));
}

void CountingQuiz::OnDisable()
{
    QuizGame::OnDisable();
    UnmuteSounds();
}

void CountingQuiz::NextPart()
{
    endGame->SetActive(false);
    QuizGame::NextPart();
}

void CountingQuiz::StartGame()
{
    _intRights = _intWrongs = 0;
    rightLabel->SetText("0");
    wrongLabel->SetText("0");
    // ShowEnd changes this text, so a new round has to put the first one back.
    skipButton->SetText(_revealText);
    skipButton->setEnabled(true);
    endGame->SetActive(false);
    boxAnswer->blocker->SetActive(false);
    PickQuestion();
}

void CountingQuiz::PickQuestion()
{
    _enableMainButton = DelayAction(_mainButtonDelay, [this] { skipButton->setEnabled(true); });
    _currentQuestion = container.Take();
    boxAnswer->SetData(_currentQuestion.answer, [this](const AnswerInfo& answer) { ChooseAnswer(answer); });
    ShowQuestion(_currentQuestion.question);
}

// After a quick pick the button must not come back while that pick is being judged.
void CountingQuiz::HoldMainButton()
{
    _enableMainButton.Stop();
    skipButton->setEnabled(false);
}

void CountingQuiz::ChooseAnswer(const AnswerInfo& answer)
{
    boxAnswer->blocker->SetActive(true);
    HoldMainButton();
    PlaySound(_clickSound);
    if (answer.isCorrect)
        boxAnswer->Lock();
    StartRoutine(answer.isCorrect ? JudgeRight() : JudgeWrong());
}

void CountingQuiz::CountRight()
{
    rightLabel->SetText(QString::number(++_intRights));
}

void CountingQuiz::CountWrong()
{
    wrongLabel->SetText(QString::number(++_intWrongs));
    PlayRandomSound(_wrongSounds);
}

Routine CountingQuiz::JudgeRight()
{
    // A next question comes 2 + 3 + 2 = 7 seconds after the right pick, and its main button 2
    // seconds later.
    co_await Seconds(JudgeDelay);
    CountRight();
    if (IsLastQuestion())
        ShowEnd();
    else
        co_await MoveOn();
}

Routine CountingQuiz::MoveOn()
{
    co_await Seconds(BlinkTime);
    boxAnswer->blocker->SetActive(false);
    co_await Seconds(PauseBeforeNextQuestion);
    PickQuestion();
}

Routine CountingQuiz::JudgeWrong()
{
    co_await Seconds(JudgeDelay);
    CountWrong();
    co_await Seconds(BlinkTime);
    boxAnswer->blocker->SetActive(false);
    // When no answer is right, only the main button can lead on to the next question.
    if (!boxAnswer->RightItem())
        skipButton->setEnabled(true);
}

void CountingQuiz::AutoChooseRightAnswer()
{
    if (endGame->IsActive()) {
        NextPart();
        return;
    }
    HoldMainButton();
    boxAnswer->Lock();
    StartRoutine(Reveal());
}

Routine CountingQuiz::Reveal()
{
    if (AnswerItem* right = boxAnswer->RightItem())
        right->ChooseRight();
    if (IsLastQuestion())
        skipButton->SetText(GoOnText);

    co_await Seconds(BlinkTime);
    if (IsLastQuestion()) {
        ShowEnd();
    } else {
        PickQuestion();
        boxAnswer->blocker->SetActive(false);
    }
    // After a reveal the button is on at once, without waiting for the timer that PickQuestion has
    // just started.
    skipButton->setEnabled(true);
}

void CountingQuiz::ShowEnd()
{
    endGame->SetActive(true);
    skipButton->SetText(GoOnText);
}
