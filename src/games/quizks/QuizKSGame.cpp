/*
 * Plays a quiz with one pick per question and a rank at the end. LoadData keeps the file's
 * contents, InitGame fills the store from them, and PickQuestion shows questions until none is
 * left. A pick goes through Judge, which scores it after a delay and then moves on or ends the
 * quiz; a skip goes through NextQuestion at once. The figures all come from the store's total,
 * what is left in it, and the counts of skips and right picks.
 */
#include "games/quizks/QuizKSGame.h"

#include "core/CollectionExtensions.h"

namespace {

// In seconds from a pick: the answer's clock, and the end of its blink with a moment to see it.
constexpr double ScoreDelay = 2;
constexpr double NextQuestionDelay = 6;
constexpr double RankTextDelay = 0.25;
constexpr auto SkipText = "Bỏ Qua";
constexpr auto GoOnText = "Tiếp Theo";

} // namespace

QuizKSGame::QuizKSGame()
    : container({.honoursRightLast = true})
{
}

void QuizKSGame::LoadGameAssets()
{
    Log::Info("Start load QuizKS game assets...");
    LoadAssetAsync(rightSoundRefs, _rightSounds);
    LoadAssetAsync(wrongSoundRefs, _wrongSounds);
    LoadAssetAsync(rankSpriteRefs, _rankFrames);
    LoadAssetAsync(clickSoundRef, _clickSound);
    LoadAssetAsync(typerSoundRef, _typerSound);
}

void QuizKSGame::LoadData()
{
    _loadedData = ReadFirstQuestionFile<QuestionContainerJson>();
}

void QuizKSGame::InitGame()
{
    // Without questions the part is left at once, so the total is never zero in the divisions
    // below.
    if (!_loadedData || _loadedData->data.empty()) {
        NextPart();
        return;
    }
    container.SetData(*_loadedData);
    StartGame();
}

void QuizKSGame::StartGame()
{
    _skipCount = 0;
    _intRight = 0;
    SetMainButton(true);
    skipButton->SetText(SkipText);
    leftQuestionLabel->SetText(QString::number(container.Total()));
    const QString none = QString("0/%1").arg(container.Total());
    completeCountLabel->SetText(none);
    resultCountLabel->SetText(none);
    completePercentLabel->SetText("0%");
    resultPercentLabel->SetText("0%");
    SetRankLevel(0);
    endGame->SetActive(false);
    boxAnswer->blocker->SetActive(false);
    PickQuestion();
}

void QuizKSGame::PickQuestion()
{
    // Read before Take, so the question about to be shown is included: of ten, the label goes from
    // 10 down to 1.
    leftQuestionLabel->SetText(QString::number(container.Questions().size()));
    const Question question = container.Take();
    boxAnswer->SetData(question.answer, [this](const AnswerInfo& answer) { ChooseAnswer(answer); });
    ShowQuestion(question.question);
}

void QuizKSGame::ChooseAnswer(const AnswerInfo& answer)
{
    boxAnswer->blocker->SetActive(true);
    boxAnswer->Lock();
    PlaySound(_clickSound);
    SetMainButton(false);
    StartRoutine(Judge(answer.isCorrect));
}

Routine QuizKSGame::Judge(bool right)
{
    co_await Seconds(ScoreDelay);
    UpdateCompletion();
    if (right) {
        ++_intRight;
        UpdateResult();
    } else {
        PlayRandomSound(_wrongSounds);
    }

    // The score comes at 2 seconds and the next question 4 later, 6 after the pick.
    co_await Seconds(NextQuestionDelay - ScoreDelay);
    if (container.Questions().empty()) {
        EndGameMethod();
        co_return;
    }
    SetMainButton(true);
    boxAnswer->blocker->SetActive(false);
    PickQuestion();
}

void QuizKSGame::SkipQuestion()
{
    // Counted before NextQuestion updates the figures, or the skipped question would show as
    // completed.
    ++_skipCount;
    NextQuestion();
}

void QuizKSGame::NextQuestion()
{
    UpdateCompletion();
    // An empty store means either that the last question is still on screen, and the quiz ends, or
    // that the end panel is up, and the part is left.
    if (!container.Questions().empty()) {
        PickQuestion();
    } else if (endGame->IsActive()) {
        NextPart();
    } else {
        // The last question's answers are still open here; the blocker keeps them from being
        // picked under the end panel.
        boxAnswer->blocker->SetActive(true);
        EndGameMethod();
    }
}

void QuizKSGame::UpdateCompletion()
{
    const int total = container.Total();
    // With ten questions, the fourth just picked and one skipped earlier, 10 - 6 - 1 = 3 are done.
    const int done = total - int(container.Questions().size()) - _skipCount;
    completeCountLabel->SetText(QString("%1/%2").arg(done).arg(total));
    completePercentLabel->SetText(QString(" %1% ").arg(PercentOf(done, total)));
}

void QuizKSGame::UpdateResult()
{
    const int total = container.Total();
    resultCountLabel->SetText(QString("%1/%2").arg(_intRight).arg(total));
    resultPercentLabel->SetText(QString(" %1% ").arg(PercentOf(_intRight, total)));
}

int QuizKSGame::PercentOf(int count, int total)
{
    // The fraction is cut off, not rounded: 2 of 3 gives 66.
    return int(float(count) / float(total) * 100.0F);
}

int QuizKSGame::RankOf(int rights, int total)
{
    // 8 of 10 gives 3, 7 gives 2, 5 gives 1 and 4 gives 0. Skipped questions stay in the total and
    // so lower the rank.
    const float share = float(rights) / float(total);
    if (share >= 0.8F)
        return 3;
    if (share >= 0.65F)
        return 2;
    if (share >= 0.5F)
        return 1;
    return 0;
}

void QuizKSGame::EndGameMethod()
{
    // A pick on the last question has left the button off, and it is needed to leave the panel.
    SetMainButton(true);
    skipButton->SetText(GoOnText);
    const int level = RankOf(_intRight, container.Total());
    SetRankLevel(level);
    endGame->SetActive(true);
    textRankLabel->SetText({});
    // The pictures are not ranked: any of them suits any result.
    rank->SetSprite(CollectionExtensions::GetRandom(_rankFrames));
    DelayAction(RankTextDelay, [this, level] { textRankLabel->SetText(strRank.value(level)); });
}

void QuizKSGame::SetMainButton(bool enabled)
{
    btnSkipColor->SetColor(enabled ? defaultColor : endColor);
    skipButton->setEnabled(enabled);
}
