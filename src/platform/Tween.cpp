/*
 * Turns tweens into the steps of a timeline and plays them by the clock. Adding a step fixes its
 * start, counted from the beginning of the pass, and may lengthen the pass. The job then wakes
 * when a step begins or ends, and at each frame while a value is moving. Every wake-up first
 * settles the steps that are due and then applies the values in between. Once the job has stopped,
 * adding to its timeline does nothing.
 */
#include "platform/Tween.h"

#include "platform/Graphic.h"

#include <QPointer>

namespace {

template <class Target, class Get, class Set, class T>
Tween PropertyTween(Target* target, Get get, Set set, T to, double seconds)
{
    // The outer function runs when the step begins and reads the starting value; the one it
    // returns applies the progress. Each checks the target, which may disappear before the start
    // or halfway. Going from 20 to 60, a progress of 0.25 gives 15 + 15 = 30.
    return Tween(seconds, [target = QPointer(target), get, set, to]() -> Tween::Apply {
        if (!target)
            return {};
        return [target, set, to, from = T(std::invoke(get, *target))](double progress) {
            if (!target)
                return;
            if constexpr (std::is_same_v<T, QColor>)
                std::invoke(set, *target, Blend(from, to, progress));
            else
                std::invoke(set, *target, from * (1 - progress) + to * progress);
        };
    });
}

Tween Pause(double seconds)
{
    // Without a begin function the step applies nothing and only takes up time.
    return Tween(seconds, {});
}

} // namespace

Tween::Tween(double seconds, std::function<Apply()> begin)
    : _duration(Clock::FromSeconds(seconds))
    , _begin(std::move(begin))
{
}

Tween Tween::Ease(const QEasingCurve& curve) &&
{
    _ease = curve;
    return std::move(*this);
}

Tween Tween::Delay(double seconds) &&
{
    _delay = Clock::FromSeconds(seconds);
    return std::move(*this);
}

Tween Tween::OnComplete(std::function<void()> action) &&
{
    _onComplete = std::move(action);
    return std::move(*this);
}

Tween Value(double from, double to, double seconds, std::function<void(double)> set)
{
    return Tween(seconds, [from, to, set = std::move(set)] {
        return [from, to, set](double progress) { set(from * (1 - progress) + to * progress); };
    });
}

Tween Move(SceneObject* target, QPointF to, double seconds)
{
    return PropertyTween(target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween MoveX(SceneObject* target, double x, double seconds)
{
    return PropertyTween(target, &SceneObject::LocalX, &SceneObject::SetLocalX, x, seconds);
}

Tween MoveY(SceneObject* target, double y, double seconds)
{
    return PropertyTween(target, &SceneObject::LocalY, &SceneObject::SetLocalY, y, seconds);
}

Tween Scale(SceneObject* target, double scale, double seconds)
{
    // Both axes travel as one point, so each starts from its own scale: from (1, 2) to 4, halfway
    // is (2.5, 3).
    const auto get = [](const SceneObject& object) { return QPointF(object.LocalScaleX(), object.LocalScaleY()); };
    const auto set = [](SceneObject& object, QPointF both) {
        object.SetLocalScaleX(both.x());
        object.SetLocalScaleY(both.y());
    };
    return PropertyTween(target, get, set, QPointF(scale, scale), seconds);
}

Tween ScaleX(SceneObject* target, double scale, double seconds)
{
    return PropertyTween(target, &SceneObject::LocalScaleX, &SceneObject::SetLocalScaleX, scale, seconds);
}

Tween ScaleY(SceneObject* target, double scale, double seconds)
{
    return PropertyTween(target, &SceneObject::LocalScaleY, &SceneObject::SetLocalScaleY, scale, seconds);
}

Tween Rotate(SceneObject* target, double angle, double seconds)
{
    return PropertyTween(target, &SceneObject::Angle, &SceneObject::SetAngle, angle, seconds);
}

Tween Fade(QQuickItem* target, double alpha, double seconds)
{
    return PropertyTween(target, &QQuickItem::opacity, &QQuickItem::setOpacity, alpha, seconds);
}

Tween Tint(Graphic* target, QColor color, double seconds)
{
    return PropertyTween(target, &Graphic::Color, &Graphic::SetColor, color, seconds);
}

Tween Fill(Graphic* target, double amount, double seconds)
{
    return PropertyTween(target, &Graphic::FillAmount, &Graphic::SetFillAmount, amount, seconds);
}

QColor Blend(const QColor& from, const QColor& to, double progress)
{
    // The end gives the exact target colour, without a trip through the mixing. A curve that
    // overshoots 1 gives it too, and one that dips below 0 is clamped in each channel.
    if (progress >= 1)
        return to;
    const auto mix = [progress](float a, float b) { return std::clamp(float(a + (b - a) * progress), 0.0F, 1.0F); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()), mix(from.blueF(), to.blueF()),
        mix(from.alphaF(), to.alphaF()));
}

Timeline::Timeline(std::weak_ptr<Job> job)
    : Task(std::move(job))
{
}

Timeline Timeline::Then(Tween tween)
{
    return Add(std::move(tween), false);
}

Timeline Timeline::Wait(double seconds)
{
    return Then(Pause(seconds));
}

Timeline Timeline::Call(std::function<void()> action)
{
    // A step of no length, whose completion is the action.
    return Then(Pause(0).OnComplete(std::move(action)));
}

Timeline Timeline::With(Tween tween)
{
    return Add(std::move(tween), true);
}

Timeline Timeline::Loops(int count)
{
    // A running job is still held by its owner, so the lock cannot come back empty here.
    if (IsRunning())
        std::static_pointer_cast<TimelineJob>(_job.lock())->_passesLeft = count;
    return *this;
}

Timeline Timeline::OnComplete(std::function<void()> action)
{
    if (IsRunning())
        std::static_pointer_cast<TimelineJob>(_job.lock())->_onComplete = std::move(action);
    return *this;
}

Timeline Timeline::Add(Tween tween, bool withPrevious)
{
    if (!IsRunning())
        return *this;
    const auto job = std::static_pointer_cast<TimelineJob>(_job.lock());
    // Must come before the length grows: the new step begins where everything so far ends.
    if (!withPrevious)
        job->_lastStepStart = job->_length;
    // Say a 2 s step is followed by With of 3 s delayed by 0.5 s: it starts at 0.5 and the length
    // becomes 3.5, where the next Then begins. The delay is not kept in _lastStepStart, so a
    // further With counts from 0 again.
    const Clock::Time start = job->_lastStepStart + tween._delay;
    job->_length = std::max(job->_length, start + tween._duration);
    // Each step has its own allocation, so a pointer to it stays good when a callback adds steps
    // and the vector grows.
    job->_steps.push_back(std::make_unique<TimelineJob::Step>(TimelineJob::Step{std::move(tween), start, {}}));
    return *this;
}

// Plays what is due and then books the next wake-up, starts another pass or ends. An endless loop
// of 2 s that wakes at 7 s moves its start by 6 s and goes on at 1 s, while a counted loop moves
// by one length and plays every pass. A timeline without length ends at once, whatever its count.
void TimelineJob::Wake()
{
    const Clock::Time position = Clock::Now() - _passStart;
    PlayUpTo(position);
    // A callback may have stopped the job.
    if (!IsRunning())
        return;

    if (position < _length) {
        // The end of the pass is the latest wake-up. A step that only waits needs no frames, so a
        // pause of 3 s costs a single wake-up at its end.
        Clock::Time next = _passStart + _length;
        for (const auto& step : _steps) {
            if (!step->done)
                next = std::min(next, _passStart + (step->begun ? step->End() : step->start));
            if (!step->done && step->begun && step->apply)
                next = std::min(next, Clock::NextFrameTime());
        }
        WakeAt(next);
    } else if (_length > Clock::Time::zero() && (_passesLeft < 0 || --_passesLeft > 0)) {
        // After a long stall an endless loop takes up again where it should be, without playing the missed passes.
        _passStart += _passesLeft < 0 ? position / _length * _length : _length;
        // The apply functions are kept, and with them the starting values read in the first pass.
        for (const auto& step : _steps)
            step->begun = step->done = false;
        WakeAt(Clock::Now());
    } else {
        // Stopping from inside Wake puts off the release, so _onComplete is still there to be
        // called.
        Stop();
        if (_onComplete)
            _onComplete();
    }
}

void TimelineJob::Release()
{
    _steps.clear();
    _onComplete = {};
}

// Begins and ends steps in the order of their times, so that a late frame gives the same result as many punctual ones.
void TimelineJob::PlayUpTo(Clock::Time position)
{
    const auto nextEvent = [](const Step& step) { return step.begun ? step.End() : step.start; };
    while (IsRunning()) {
        Step* due = nullptr;
        for (const auto& step : _steps) {
            // Of two events at the same time, the step added first wins. A step that ends at 2 s
            // therefore leaves its final value before the next one begins at 2 s and reads it.
            if (!step->done && nextEvent(*step) <= position && (!due || nextEvent(*step) < nextEvent(*due)))
                due = step.get();
        }
        if (!due)
            break;
        if (!std::exchange(due->begun, true)) {
            if (!due->apply && due->tween._begin)
                due->apply = due->tween._begin();
            // The end is looked for afresh, since another step may have an event before it.
            continue;
        }
        // Set before the callbacks, so that the step is not picked again.
        due->done = true;
        Show(*due, due->End());
        if (due->tween._onComplete && IsRunning())
            due->tween._onComplete();
    }
    // By index: applying a value may add steps.
    for (size_t i = 0; i < _steps.size() && IsRunning(); ++i) {
        if (_steps[i]->begun && !_steps[i]->done)
            Show(*_steps[i], position);
    }
}

void TimelineJob::Show(Step& step, Clock::Time position)
{
    if (!step.apply)
        return;
    // The end gives exactly 1, whatever the curve, and a step of no length never reaches the
    // division. A step from 1 s to 3 s is at 0.5 when the position is 2 s, which the default curve
    // turns into 0.75.
    if (position >= step.End())
        step.apply(1);
    else
        step.apply(step.tween._ease.valueForProgress(
            Clock::ToSeconds(position - step.start) / Clock::ToSeconds(step.tween._duration)));
}
