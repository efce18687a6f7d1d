#include "games/tnds/TNDSGame.h"

#include "core/CollectionExtensions.h"

namespace {

// In seconds. The first two match the clock and the blink of the answer buttons.
constexpr double JudgeDelay = 2;
constexpr double BlinkTime = 3;
constexpr double PauseAfterRight = 2;
constexpr double MainButtonDelay = 2;
constexpr auto GoOnText = "Tiếp Theo";

} // namespace

void TNDSGame::LoadGameAssets()
{
    Log::Info("Start load TNDS game assets...");
    LoadAssetAsync(typerSoundRef, _typerSound);
    LoadAssetAsync(backgroundRefs, _background);
    LoadAssetAsync(wrongSoundRefs, _wrongSounds);
    LoadAssetAsync(rightSoundRefs, _rightSounds);
    LoadAssetAsync(clickSoundRef, _clickSound);
}

void TNDSGame::OnEnable()
{
    if (image && !_background.empty())
        image->SetSprite(CollectionExtensions::GetRandom(_background));
}

void TNDSGame::OnDisable()
{
    QuizGame::OnDisable();
    UnmuteSounds();
}

void TNDSGame::InitGame()
{
    if (LoadQuestions(container))
        StartGame();
    else
        NextPart();
}

void TNDSGame::NextPart()
{
    endGame->SetActive(false);
    QuizGame::NextPart();
}

void TNDSGame::StartGame()
{
    _intRights = _intWrongs = 0;
    rightLabel->SetText("0");
    wrongLabel->SetText("0");
    skipButton->SetText(_revealText);
    skipButton->setEnabled(true);
    endGame->SetActive(false);
    boxAnswer->blocker->SetActive(false);
    PickQuestion();
}

void TNDSGame::PickQuestion()
{
    _enableMainButton = DelayAction(MainButtonDelay, [this] { skipButton->setEnabled(true); });
    const Question question = container.Take();
    boxAnswer->SetData(question.answer, [this](const AnswerInfo& answer) { ChooseAnswer(answer); });
    ShowQuestion(question.question);
}

void TNDSGame::ChooseAnswer(const AnswerInfo& answer)
{
    boxAnswer->blocker->SetActive(true);
    // After a quick pick the button must not come back while that pick is being judged.
    _enableMainButton.Stop();
    skipButton->setEnabled(false);
    PlaySound(_clickSound);
    StartRoutine(answer.isCorrect ? JudgeRight() : JudgeWrong());
}

Routine TNDSGame::JudgeRight()
{
    boxAnswer->Lock();
    co_await Seconds(JudgeDelay);
    rightLabel->SetText(QString::number(++_intRights));
    if (container.Questions().empty()) {
        ShowEnd();
        co_return;
    }
    co_await Seconds(BlinkTime);
    boxAnswer->blocker->SetActive(false);
    co_await Seconds(PauseAfterRight);
    PickQuestion();
}

Routine TNDSGame::JudgeWrong()
{
    co_await Seconds(JudgeDelay);
    wrongLabel->SetText(QString::number(++_intWrongs));
    PlayRandomSound(_wrongSounds);
    co_await Seconds(BlinkTime);
    boxAnswer->blocker->SetActive(false);
    // When no answer is right, only the main button can lead on to the next question.
    if (!boxAnswer->RightItem())
        skipButton->setEnabled(true);
}

void TNDSGame::AutoChooseRightAnswer()
{
    if (endGame->IsActive())
        NextPart();
    else
        StartRoutine(Reveal());
}

Routine TNDSGame::Reveal()
{
    _enableMainButton.Stop();
    skipButton->setEnabled(false);
    boxAnswer->Lock();
    if (AnswerItem* right = boxAnswer->RightItem())
        right->ChooseRight();
    const bool last = container.Questions().empty();
    if (last)
        skipButton->SetText(GoOnText);

    co_await Seconds(BlinkTime);
    if (last) {
        ShowEnd();
    } else {
        PickQuestion();
        boxAnswer->blocker->SetActive(false);
    }
    skipButton->setEnabled(true);
}

void TNDSGame::ShowEnd()
{
    endGame->SetActive(true);
    skipButton->SetText(GoOnText);
}
