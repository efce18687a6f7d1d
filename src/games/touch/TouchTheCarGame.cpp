/*
 * Stages a quiz question with cars and judges each touch at once. BuildQuestion drives the cars in
 * and opens touch when they have parked; OnClickedCar sends a wrong car away, and the right car or
 * the third counted touch leads to Reveal, which the teacher's button can start too. Touches and
 * reveal share the list of removed slots, so a car already sent back is not sent again.
 * LeaveQuestion drives the right car off and hands over to GoOn. The steps run on separate
 * timelines that are matched only by their waits, so changing one duration can upset another.
 */
#include "games/touch/TouchTheCarGame.h"

#include "core/CollectionExtensions.h"
#include "lesson/LessonScene.h"

namespace {

constexpr double CarScale = 0.9;
constexpr double RightCarScale = 1.3;
constexpr double Aside = 700;
constexpr double Drive = 2;
constexpr double RowBlinkStep = 0.3;
constexpr int TouchesBeforeReveal = 3;

// A car's place at rest, and where it waits out of sight, by slot.
QPointF Parking(int slot)
{
    // Two columns and two rows: slot 0 at (-200, 200), slot 1 at (200, 200), slot 2 at (-200,
    // -200) and slot 3 at (200, -200).
    return {slot % 2 ? 200.0 : -200.0, slot < 2 ? 200.0 : -200.0};
}

double Garage(int slot)
{
    // Each garage lies 1200 to the left of its parking place, from -1400 to -200 or from -1000 to
    // 200, so the cars keep the same pace over the same Drive time.
    return slot % 2 ? -1000 : -1400;
}

} // namespace

const QColor TouchTheCarGame::colorDefault(226, 57, 147);
const QColor TouchTheCarGame::colorCorrect(6, 207, 91);
const QColor TouchTheCarGame::colorWrong(255, 78, 111);

void TouchTheCarGame::LoadGameAssets()
{
    Log::Info("Start load TOUCH_THE_CAR game assets...");
    LoadAssetAsync(clipCorrectRef, _clipCorrect);
    LoadAssetAsync(clipSlideUpRef, _clipSlideUp);
    LoadAssetAsync(clipSlideDownRef, _clipSlideDown);
    LoadAssetAsync(clipDingRef, _clipDing);
    LoadAssetAsync(clipTrumpetRef, _clipTrumpet);
    LoadAssetAsync(clipWrongRefs, _clipWrongs);
    LoadAssetAsync(_carColorSpriteRefs, _carColorSprites);
}

void TouchTheCarGame::ResetLooks()
{
    countChoose = 0;
    road->SetActive(false);
    for (int slot = 0; slot < answers.size(); ++slot)
        Row(slot)->SetColor(colorDefault);
}

void TouchTheCarGame::BuildQuestion(const QuizData& question, const QStringList& options)
{
    LessonScene::Instance->EnableTouched(false);
    PlaySound(_clipSlideUp);
    countChoose = 0;
    textButton->SetText("Đáp án");
    textQuestion->SetText(question.question);

    boxQuestion->SetLocalX(Aside);
    Play(MoveX(boxQuestion, 0, Slide));
    // The pictures change places with each question, so a colour is not tied to a slot.
    CollectionExtensions::ShuffleInPlace(_carColorSprites);

    for (int slot = 0; slot < options.size(); ++slot) {
        SceneObject* row = answers[slot];
        textAnswers[slot]->SetText(options[slot]);
        Row(slot)->SetColor(colorDefault);
        row->SetLocalX(Aside);
        Sequence().Wait(Slide + 0.25 * slot).Then(MoveX(row, 0, Slide));

        // The pictures load asynchronously and the list may still be short; a slot without one
        // keeps the picture it has.
        if (slot < std::ssize(_carColorSprites))
            carColorImages[slot]->SetSprite(_carColorSprites[slot]);
        Animator* car = cars[slot];
        car->SetLocalScale(CarScale);
        car->SetLocalPosition({Garage(slot), Parking(slot).y()});
        car->Play("CarRun");
        // Every car parks at the same moment, Slide + Drive = 2.5 s, by which time the last row
        // has been at rest since 1.75 s. Touch therefore opens only on a finished scene.
        Sequence().Wait(Slide).Then(MoveX(car, Parking(slot).x(), Drive)).Call([car] {
            car->Play("CarIdle");
            LessonScene::Instance->EnableTouched(true);
        });
    }
}

void TouchTheCarGame::OnClickedCar(int index)
{
    if (!TakeTouch(index))
        return;
    ++countChoose;
    const bool right = index == indexCorrect;
    if (right) {
        PlaySound(_clipDing);
    } else {
        PlayRandomSound(_clipWrongs);
        SendBack(index, 0);
    }
    const QColor verdict = right ? colorCorrect : colorWrong;
    Graphic* row = Row(index);
    // Five steps of 0.3 s, 1.5 s in all, that end on the verdict's colour. Reveal waits the same
    // 1.5 s before the right car moves.
    Sequence()
        .Then(Tint(row, verdict, RowBlinkStep))
        .Then(Tint(row, colorDefault, RowBlinkStep))
        .Then(Tint(row, verdict, RowBlinkStep))
        .Then(Tint(row, colorDefault, RowBlinkStep))
        .Then(Tint(row, verdict, RowBlinkStep));
    // After three wrong touches the count is 3, and the right car is revealed without having been
    // touched.
    if (right || countChoose >= TouchesBeforeReveal) {
        isAnswered = true;
        Reveal();
    }
}

void TouchTheCarGame::SendBack(int slot, double delay)
{
    // A slot is entered once, whether or not the touch has already put it in the list.
    if (!removed.contains(slot))
        removed << slot;
    Animator* car = cars[slot];
    car->Play("CarBack");
    Sequence().Wait(delay).Then(MoveX(car, Garage(slot), Drive));
}

void TouchTheCarGame::SendWrongCarsBack(double delay)
{
    for (const int slot : WrongSlots()) {
        if (!removed.contains(slot))
            SendBack(slot, delay);
    }
}

void TouchTheCarGame::Reveal()
{
    // The wrong cars still parked reverse out at once; the reveal's steps are timed from this moment, whether the
    // teacher's button or a deciding touch began it.
    LessonScene::Instance->EnableTouched(false);
    SendWrongCarsBack(0);
    Animator* car = cars[indexCorrect];
    // The right car reaches the middle at 2 s and pulls forward by 3 s, when the rows take their
    // final colours. The trumpet follows at 4.75 s, and the button changes its words at 6.75 s.
    Sequence()
        .Wait(1.5)
        .Call([this] { PlaySound(_clipCorrect); })
        .Then(Move(car, {0, 0}, Slide))
        .With(Scale(car, RightCarScale, Slide))
        .Wait(Slide)
        .Then(MoveX(car, 100, Slide))
        .Call([this, car] {
            for (int slot = 0; slot < answers.size(); ++slot)
                Play(Tint(Row(slot), slot == indexCorrect ? colorCorrect : colorWrong, Slide));
            car->Play("CarCongratulation");
        })
        .Wait(1.75)
        .Call([this] {
            PlaySound(_clipTrumpet);
            LessonScene::Instance->DisableTouched(2);
        })
        .Wait(2)
        .Call([this] { textButton->SetText("Tiếp theo"); });
}

void TouchTheCarGame::LeaveQuestion()
{
    LessonScene::Instance->EnableTouched(false);
    Play(MoveX(boxQuestion, Aside, Slide));
    for (int slot = 0; slot < answers.size(); ++slot)
        Sequence().Wait((slot + 1) * 0.25).Then(MoveX(answers[slot], Aside, Slide));
    Animator* car = cars[indexCorrect];
    car->Play("CarRun");
    // The road appears at 1 s, the last row is gone at 1.5 s just as the car sets off, and GoOn
    // runs at 5 s, once the car is out at 1600 and the road is hidden again.
    Sequence()
        .Wait(1)
        .Call([this] {
            road->SetActive(true);
            PlaySound(_clipSlideDown);
        })
        .Wait(0.5)
        .Then(MoveX(car, 1600, 3))
        .Wait(0.5)
        .Call([this] {
            road->SetActive(false);
            GoOn();
        });
}
