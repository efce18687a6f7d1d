/*
 * Draws a slice by weight first and then turns the wheel to it, so the angle shows the result and
 * does not decide it. Spin checks the settings, draws selectedItem and starts a frame task; Step
 * moves rotationSpin through a fast phase and a slowing one, and OnFinishedSpin hands the index to
 * onFinish. ItemDegree ties the drawn slices to the stop angle, so a change in the number of items
 * needs AutoGenerateSpin before the next spin.
 */
#include "games/wheel/SpinWheelManager.h"

#include "games/frame/GameLoaders.h"
#include "platform/Random.h"

namespace {

constexpr int DrawRange = 1000;
// The pointer leans this far, in degrees, as a pin pushes it.
constexpr double FlapAngle = 45;
const QColor HighlightColor = QColor::fromRgbF(1, 0.92156863F, 0.015686275F);

} // namespace

void SpinWheelManager::OnCreate()
{
    // Until the clip arrives, _beepClip is empty and the pointer flaps without a sound.
    AudioClipLoader::Load(*this, beepSoundRef, _beepHandle, [this](const AudioClipPtr& clip) {
        _beepClip = clip;
        beepAudio.SetClip(clip);
    });
}

void SpinWheelManager::OnStart()
{
    if (!items.empty())
        SetItemDegree(360.0 / double(items.size()));
    PlayEffectImage();
}

// A wheel left while it turns is idle when it is shown again, where it stopped.
void SpinWheelManager::OnDisable()
{
    Stop();
}

void SpinWheelManager::OnSpinButtonClick()
{
    if (!IsWheelSpinning())
        Spin();
}

// Both phase flags are cleared along with the frame task: with one left set, OnSpinButtonClick
// would refuse later presses. onFinish is not called.
void SpinWheelManager::Stop()
{
    isSpinning = isSpinningFianl = false;
    _frames.Stop();
}

void SpinWheelManager::OnFinishedSpin()
{
    if (onFinish)
        onFinish(selectedItem);
}

// Scales the weights to DrawRange and gives the first slice whose running sum passes r. Chances 1,
// 1 and 2 make a unit of 250 and sums of 250, 500 and 1000, so 249 gives slice 0 and 250 gives
// slice 1. The chances must not add up to 0.
int SpinWheelManager::DrawIndex(const std::vector<SpinItem>& items, int r)
{
    int total = 0;
    for (const SpinItem& item : items)
        total += item.chance;
    const float unit = float(DrawRange) / float(total);
    float sum = 0;
    for (int index = 0; index < int(items.size()); ++index) {
        sum += unit * float(items[index].chance);
        if (sum > float(r))
            return index;
    }
    return int(items.size()) - 1;
}

// A slice without weight does not count, even if conditionResult would accept it.
bool SpinWheelManager::CanAcceptAnything() const
{
    for (int index = 0; index < int(items.size()); ++index) {
        if (items[index].chance > 0 && (!conditionResult || conditionResult(index)))
            return true;
    }
    return false;
}

void SpinWheelManager::Spin()
{
    if (int(items.size()) < MinimumItems) {
        Log::Error("Minimum Items Count Is 3.");
        return;
    }
    // With 2 rounds, Step would compare its turn count with -1 and the fast phase would not end.
    if (spinRounds <= 2) {
        Log::Error("Minimum Spin Count Is 3.");
        return;
    }
    if (spinSpeed <= 0 || minSpinSpeed <= 0) {
        Log::Error("Negative speed or 0 value will not work.");
        return;
    }
    // Drawing again and again could never end.
    if (!CanAcceptAnything()) {
        Log::Error("No slice of the wheel can be the result.");
        return;
    }
    rotationSpin = 0;
    mSpinCount = 0;
    wheel->SetAngle(0);
    if (handle)
        handle->SetAngle(0);
    do
        selectedItem = DrawIndex(items, Random::Range(0, DrawRange));
    while (conditionResult && !conditionResult(selectedItem));

    // With 3 slices, slice 0 has its middle at 150 degrees and gets -270 - 120 × 0.5 = -330, which
    // brings that middle to -180, the same place as PointerAngle.
    finalRotation = FinalRotation(selectedItem);
    tickSFXPlayed = false;
    isSpinning = true;
    isSpinningFianl = false;
    // Without this, the first step would cover the time since the previous spin.
    _lastFrame = Clock::Now();
    _frames = EachFrame([this] {
        const Clock::Time now = Clock::Now();
        Step(Clock::ToSeconds(now - std::exchange(_lastFrame, now)));
    });
}

// Angles fall from 0, and each full turn is taken off and counted. With 7 rounds the fast phase
// ends as the fifth turn completes, when the count before the increment is 4; two turns and
// finalRotation are left for slowing down.
void SpinWheelManager::Step(double seconds)
{
    if (isSpinning) {
        rotationSpin -= spinSpeed * seconds;
        if (rotationSpin <= -360) {
            rotationSpin += 360;
            if (mSpinCount++ == spinRounds - 3) {
                // The overshoot is dropped so that the slowing distance starts at exactly 0.
                rotationSpin = 0;
                isSpinning = false;
                isSpinningFianl = true;
                mFinalSpinSpeed = spinSpeed;
            }
        }
        TurnTo(rotationSpin);
    } else if (isSpinningFianl) {
        // The speed falls with the distance covered, so the wheel comes to rest smoothly on the slice.
        const double travelled = (mSpinCount - spinRounds) * 360 + 720 - rotationSpin;
        // The speed runs from spinSpeed down to minSpinSpeed. For a finalRotation of -330 the way
        // is 1050 degrees, and with speeds 400 and 40 the wheel does 220 degrees a second halfway.
        // A minimum of 0 would let it creep without arriving.
        mFinalSpinSpeed = minSpinSpeed + (spinSpeed - minSpinSpeed) * (1 - travelled / (720 - finalRotation));
        rotationSpin -= seconds * mFinalSpinSpeed;
        if (mSpinCount < spinRounds) {
            if (rotationSpin <= -360) {
                mSpinCount += 1;
                rotationSpin += 360;
            }
        } else if (rotationSpin <= finalRotation) {
            // The flag and the task end before the callback, so onFinish finds an idle wheel and a
            // spin it starts is not stopped here.
            isSpinningFianl = false;
            _frames.Stop();
            TurnTo(rotationSpin);
            OnFinishedSpin();
            return;
        }
        TurnTo(rotationSpin);
    }
}

// The direction changes the picture alone; rotationSpin falls whichever way the wheel turns.
// Without a handle there is no tick either.
void SpinWheelManager::TurnTo(double rotation)
{
    wheel->SetAngle((reverseWheelRotation ? -1 : 1) * rotation);
    if (handle)
        AdjustHandleRotation();
}

void SpinWheelManager::AdjustHandleRotation()
{
    const double degree = ItemDegree();
    double a = -std::fmod(rotationSpin, -degree);
    if (a > degree / 2) {
        a = degree / 2;
        tickSFXPlayed = false;
    }
    const double q = degree / 4;
    const double direction = reverseHandleRotation ? -1 : 1;
    if (a > q) {
        handle->SetAngle(direction * (FlapAngle - (a - q) / q * FlapAngle));
    } else {
        handle->SetAngle(direction * (a / q * FlapAngle));
        // One tick for each slice: the flag is set here and cleared in the resting half.
        if (!tickSFXPlayed) {
            if (_beepClip)
                beepAudio.Play();
            tickSFXPlayed = true;
        }
    }
}

// Three loops run together: a colour blink of half a second, a fade of one second and a turn of
// two. The old loops are stopped first, or two sets would work on the same ring.
void SpinWheelManager::PlayEffectImage()
{
    if (!effectImage)
        return;
    effectImage->SetActive(true);
    for (const Task& tween : std::exchange(_effectTweens, {}))
        tween.Stop();
    effectImage->SetColor(Qt::white);
    effectImage->setOpacity(1);
    effectImage->SetAngle(0);
    Scope& scope = *effectImage;
    _effectTweens = {
        scope.Sequence()
            .Then(Tint(effectImage, HighlightColor, 0.25))
            .Then(Tint(effectImage, Qt::white, 0.25))
            .Loops(-1),
        scope.Sequence()
            .Then(Fade(effectImage, 0.2, 0.5).Ease(QEasingCurve::InOutSine))
            .Then(Fade(effectImage, 1, 0.5).Ease(QEasingCurve::InOutSine))
            .Loops(-1),
        scope.Sequence().Then(Rotate(effectImage, -360, 2).Ease(QEasingCurve::Linear)).Loops(-1),
    };
}

void SpinWheelManager::AutoGenerateSpin()
{
    if (int(items.size()) < MinimumItems) {
        Log::Error("Minimum Items Count Is 3.");
        return;
    }
    bool anyChance = false;
    for (SpinItem& item : items) {
        if (item.chance < 0) {
            Log::Error("Items chance can't be negative.");
            return;
        }
        if (!randomColor && item.color.alpha() == 0)
            item.color.setAlpha(255);
        anyChance = anyChance || item.chance > 0;
    }
    // With no weight on any slice, all get the same one.
    if (!anyChance) {
        for (SpinItem& item : items)
            item.chance = 1;
    }

    SetItemDegree(360.0 / double(items.size()));
    QVariantList slices;
    for (int index = 0; index < int(items.size()); ++index) {
        const SpinItem& item = items[index];
        const QColor color = randomColor ? QColor::fromRgbF(float(Random::Range(0.0, 1.0)),
                                 float(Random::Range(0.0, 1.0)), float(Random::Range(0.0, 1.0)))
                                         : item.color;
        QVariantMap slice;
        slice["text"] = item.text.isEmpty() ? QString("item %1").arg(index) : item.text;
        slice["icon"] = item.icon;
        slice["color"] = color;
        // The 90 here and the -270 in FinalRotation belong together; changing one alone would stop
        // the wheel beside the drawn slice. With 4 slices, slice 1 begins at 180 and has its
        // middle at 225.
        slice["from"] = 90 + ItemDegree() * index;
        slice["middle"] = 90 + ItemDegree() * (index + 0.5);
        slice["sweep"] = ItemDegree();
        slices.append(slice);
    }
    SetGenerated(slices);
}

// On an empty wheel the first two calls store their slice but log an error; the third is the first
// to draw.
void SpinWheelManager::AddSlice(const QString& text, const QString& icon, int chance, const QColor& color)
{
    items.push_back({.text = text, .icon = icon, .chance = chance, .color = color});
    rotationSpin = 0;
    wheel->SetAngle(0);
    AutoGenerateSpin();
}

void SpinWheelManager::RemoveSlice(int index)
{
    if (index < 0 || index >= int(items.size()))
        return;
    items.erase(items.begin() + index);
    rotationSpin = 0;
    wheel->SetAngle(0);
    AutoGenerateSpin();
}

void SpinWheelManager::TestAddRandomSlice()
{
    const QString icon = items.empty() ? QString() : items[Random::Range(0, int(items.size()))].icon;
    AddSlice(QString("test%1").arg(Random::Range(0, DrawRange)), icon, 1,
        QColor::fromRgbF(
            float(Random::Range(0.0, 1.0)), float(Random::Range(0.0, 1.0)), float(Random::Range(0.0, 1.0))));
}

void SpinWheelManager::TestRemoveLastSlice()
{
    if (!items.empty())
        RemoveSlice(int(items.size()) - 1);
}
