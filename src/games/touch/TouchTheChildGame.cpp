/*
 * Stages a quiz question with children who hold up letters, and leaves the judging to the reveal.
 * BuildQuestion brings in the box, the rows and the children on timelines of their own and opens
 * touch after a fixed delay. OnClickedKid only marks a child, so any number of touches leaves the
 * question open until Reveal runs. Reveal drops the wrong children, leads the right one to
 * kidPoint and shows the letter that BuildQuestion wrote; LeaveQuestion clears the stage and calls
 * GoOn. ResetLooks has to run before the first reveal, because it sets kidPoint.
 */
#include "games/touch/TouchTheChildGame.h"

#include "games/frame/Questions.h"
#include "lesson/LessonScene.h"

namespace {

constexpr double BoxRise = 200;
constexpr double ChildOffStage = 2000;
constexpr double Drop = 600;
constexpr double Below = -700;
constexpr double Hop = 50;
constexpr int Hops = 4;
constexpr double HopTime = 0.4;
constexpr double FirstRemoval = 1.5;
constexpr double ChildRevealDelay = 3;
constexpr double LetterBlinkStep = 0.25;

const QColor Waiting(255, 255, 255);
const QColor Touched(255, 0, 0);

} // namespace

void TouchTheChildGame::LoadGameAssets()
{
    Log::Info("Start load TOUCH_THE_CHILD game assets...");
    LoadAssetAsync(clipQuestionShowRef, _clipQuestionShow);
    LoadAssetAsync(clipAnswerShowRef, _clipAnswerShow);
    LoadAssetAsync(clipKidShowRef, _clipKidShow);
    LoadAssetAsync(clipClickedRef, _clipClicked);
    LoadAssetAsync(clipsConragRefs, _clipsConrags);
}

void TouchTheChildGame::ResetLooks()
{
    // The first child's place serves as the spot where the right child steps forward, whichever
    // slot that child has.
    kidPoint = HomeOf(kids.value(0));
    for (int slot = 0; slot < kids.size(); ++slot)
        Colour(slot, false);
}

void TouchTheChildGame::Colour(int slot, bool touched)
{
    // Sign and letter swap the same two colours, so the letter stays readable: red on white before
    // a touch, white on red after it.
    kidColorImages[slot]->SetColor(touched ? Touched : Waiting);
    kidNameTexts[slot]->SetColor(touched ? Waiting : Touched);
}

void TouchTheChildGame::BuildQuestion(const QuizData& question, const QStringList& options)
{
    LessonScene::Instance->EnableTouched(false);
    PlaySound(_clipQuestionShow);
    textButton->SetText("Đáp án");

    boxQuestion->SetLocalPosition({0, boxQuestion->LocalY() + BoxRise});
    Play(MoveY(boxQuestion, 0, Slide));
    teacherFace->Play("TeacherIdle");
    resultText->SetText(AnswerLetter(indexCorrect));
    textQuestion->SetText(question.question);

    for (int slot = 0; slot < options.size(); ++slot) {
        SceneObject* row = answers[slot];
        const QPointF home = HomeOf(row);
        textAnswers[slot]->SetText(options[slot]);
        row->SetLocalPosition(home + QPointF(ChildOffStage, 0));
        // The reveal and the leaving shrink rows to nothing, so the scale has to be put back for
        // the next question.
        row->SetLocalScale(1);
        // Two to a line: after 0.5, 0.75, 1 and 1.25 s.
        const int line = slot / 2;
        Sequence().Wait(0.5 + 0.5 * line + 0.25 * (slot % 2)).Then(MoveX(row, home.x(), Slide)).Call([this] {
            PlaySound(_clipAnswerShow);
        });

        Animator* kid = kids[slot];
        // The last question left its children dropped or moved to kidPoint, so each is put back in
        // its own place before it grows.
        kid->SetLocalPosition(HomeOf(kid));
        kid->Play("KidIdle");
        Colour(slot, false);
        kid->SetLocalScale(0);
        Sequence().Wait(1.5 + 0.5 * slot).Then(Scale(kid, 1, 0.4).Ease(QEasingCurve::OutBack)).Call([this] {
            PlaySound(_clipKidShow);
        });
    }
    // The fourth child starts at 3 s and is full size at 3.4 s, just before touch opens. The delay
    // is the same when there are fewer options.
    DelayAction(3.5, [] { LessonScene::Instance->EnableTouched(true); });
}

void TouchTheChildGame::OnClickedKid(int index)
{
    if (!TakeTouch(index))
        return;
    PlaySound(_clipClicked);
    kids[index]->Play("KidShake");
    Colour(index, true);
}

void TouchTheChildGame::RemoveWrongOptions(double delay)
{
    // With a delay of 1.5 s and three wrong options, the children drop at 1.5, 1.85 and 2.2 s and
    // their rows shrink from 1.85, 2.2 and 2.55 s. The shake does not wait for the drop.
    RemoveEachWrongOption(delay, [this](int slot, double start, double rowStart) {
        Animator* kid = kids[slot];
        kid->Play("KidShake");
        Sequence().Wait(start).Then(MoveY(kid, kid->LocalY() - Drop, 1).Ease(QEasingCurve::OutBack));
        Sequence().Wait(rowStart).Then(Scale(answers[slot], 0, Slide));
    });
}

void TouchTheChildGame::Reveal()
{
    LessonScene::Instance->EnableTouched(false);
    // The children go from where they stood at the press, so those already dropping stay down.
    RemoveWrongOptions(FirstRemoval);
    Animator* kid = kids[indexCorrect];
    Sequence().Wait(ChildRevealDelay + 0.5).Then(MoveX(answers[indexCorrect], 0, Slide));
    Timeline reveal = Sequence()
                          .Wait(ChildRevealDelay + 1)
                          .Then(MoveX(kid, kidPoint.x(), 0.25 * indexCorrect))
                          .Then(MoveY(teacherFace, 0, Slide))
                          .Then(MoveY(resultImage, 0, 0.25))
                          .Call([this] { PlayRandomSound(_clipsConrags); });
    // The letter blinks twice and ends visible, since the last value is 1.
    for (const double alpha : {0, 1, 0, 1})
        reveal = reveal.Then(Fade(resultText, alpha, LetterBlinkStep));
    reveal = reveal.Call([this] { teacherFace->Play("TeacherShake"); });
    // Each hop is measured from kidPoint, not from the child's present height, so four hops end
    // exactly where they began. They take 3.2 s, and only then does touch open again for the
    // teacher to go on.
    for (int hop = 0; hop < Hops; ++hop)
        reveal = reveal.Then(MoveY(kid, kidPoint.y() + Hop, HopTime)).Then(MoveY(kid, kidPoint.y(), HopTime));
    reveal.Call([this] {
        textButton->SetText("Tiếp theo");
        LessonScene::Instance->EnableTouched(true);
    });
}

void TouchTheChildGame::LeaveQuestion()
{
    LessonScene::Instance->EnableTouched(false);
    Animator* kid = kids[indexCorrect];
    // The steps take 0.5, 0.5, 1 and 0.5 s, so GoOn runs after 2.5 s. Only the right child and its
    // row are handled here, as the reveal has removed the others.
    Sequence()
        .Then(MoveY(boxQuestion, boxQuestion->LocalY() + BoxRise, Slide))
        .Then(Scale(answers[indexCorrect], 0, Slide))
        .With(MoveY(resultImage, Below, 0.25))
        .Then(MoveY(kid, kid->LocalY() - Drop, 1).Ease(QEasingCurve::OutBack))
        .With(MoveY(teacherFace, Below, 1).Ease(QEasingCurve::OutBack))
        .Wait(Slide)
        .Call([this] { GoOn(); });
}
