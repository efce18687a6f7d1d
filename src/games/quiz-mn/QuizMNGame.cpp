/*
 * Plays the counting quiz with pictures. PreloadGame fills a table of sprites by answer text, and
 * each picture cell looks its own up there when it shows an answer. A cell grown by Zoom stays
 * large until the next PickQuestion, which also restarts the count of wrong picks.
 */
#include "games/quiz-mn/QuizMNGame.h"

namespace {

// In seconds.
constexpr double RightDelay = 2.1;
constexpr double ZoomTime = 0.5;
constexpr double EndPause = 3;
constexpr double ZoomScale = 2;
// The wrong pick that reveals the answer.
constexpr int RevealingWrongs = 3;

} // namespace

void PictureAnswerItem::ShowAnswer()
{
    AnswerItem::ShowAnswer();
    // An answer without a loaded picture gets a null sprite, so the cell does not keep the last
    // question's picture.
    image->SetSprite(_sprites ? _sprites->RuntimeValues.value(Data().answer) : nullptr);
}

QuizMNGame::QuizMNGame()
    : AudioQuiz({.shufflesQuestions = true, .namesRightAnswer = true})
{
    _mainButtonDelay = 1;
}

void QuizMNGame::OnCreate()
{
    AudioQuiz::OnCreate();
    for (AnswerItem* item : std::as_const(boxAnswer->items)) {
        if (auto* cell = qobject_cast<PictureAnswerItem*>(item))
            cell->SetSprites(&spriteCollection);
    }
}

void QuizMNGame::LoadGameAssets()
{
    Log::Info("Start load QuizMN game assets...");
    LoadAssetAsync(typerSoundRef, _typerSound);
    LoadAssetAsync(backgroundRefs, _background);
    LoadAssetAsync(wrongSoundRefs, _wrongSounds);
    LoadAssetAsync(clickSoundRef, _clickSound);
}

void QuizMNGame::PreloadGame()
{
    QHash<QString, SpritePtr>& cache = spriteCollection.RuntimeValues;
    // Another part can use the same file names for other pictures, so nothing is kept from before.
    cache.clear();
    for (const Question& question : container.Questions()) {
        for (const AnswerInfo& answer : question.answer) {
            const QString path = PartFile(answer.answer);
            // A picture named by several questions is read once.
            if (path.isEmpty() || cache.contains(answer.answer))
                continue;
            if (SpritePtr sprite = Sprite::FromFile(path))
                cache.insert(answer.answer, std::move(sprite));
        }
    }
}

void QuizMNGame::PickQuestion()
{
    for (AnswerItem* item : std::as_const(boxAnswer->items)) {
        item->SetLocalScale(1);
        item->setZ(0);
    }
    _countWrongs = 0;
    AudioQuiz::PickQuestion();
}

void QuizMNGame::Zoom(AnswerItem* item)
{
    if (!item)
        return;
    // Each cell grows from the corner of the grid that it lies in, which its layout sets as its origin.
    item->setZ(1);
    Play(Scale(item, ZoomScale, ZoomTime));
}

Routine QuizMNGame::JudgeRight()
{
    co_await Seconds(RightDelay);
    CountRight();
    Zoom(boxAnswer->RightItem());
    if (IsLastQuestion()) {
        ShowEnd();
        // The pick had switched the button off, and on the end panel it leads to the next part.
        skipButton->setEnabled(true);
    } else {
        co_await MoveOn();
    }
}

Routine QuizMNGame::JudgeWrong()
{
    // Two wrong picks leave the question open; the third reveals the answer after 2 + 3 = 5
    // seconds, and the button stays off until then.
    const bool reveals = ++_countWrongs >= RevealingWrongs;
    co_await Seconds(JudgeDelay);
    CountWrong();
    if (!reveals)
        skipButton->setEnabled(true);
    co_await Seconds(BlinkTime);
    boxAnswer->blocker->SetActive(false);
    if (reveals)
        AutoChooseRightAnswer();
}

void QuizMNGame::AutoChooseRightAnswer()
{
    PlaySound(_clickSound);
    // A reveal must not be disturbed by a pick, and MoveOn lowers the blocker again. On the end
    // panel the call only leaves the part.
    if (!endGame->IsActive())
        boxAnswer->blocker->SetActive(true);
    AudioQuiz::AutoChooseRightAnswer();
}

Routine QuizMNGame::Reveal()
{
    // A question without a right picture shows none, and still moves on.
    Zoom(boxAnswer->RightItem());
    // The last question brings the panel at once and the button after 3 seconds. Otherwise the
    // next question comes after 3 + 2 = 5.
    if (IsLastQuestion()) {
        ShowEnd();
        co_await Seconds(EndPause);
        skipButton->setEnabled(true);
    } else {
        co_await MoveOn();
    }
}
