// Tweens and sequences. A tween only describes a change; a Scope plays it, alone or as a step of a sequence.
// It starts from the value its target has at that moment, and does nothing once the target is gone.
#pragma once

#include "platform/Task.h"

#include <QColor>
#include <QEasingCurve>
#include <QPointF>

class Graphic;
class QQuickItem;
class SceneObject;

class [[nodiscard]] Tween
{
public:
    // Gets the eased progress, from 0 to 1.
    using Apply = std::function<void(double)>;

    // `begin` runs when the tween starts: it reads the starting value and returns what applies the progress.
    Tween(double seconds, std::function<Apply()> begin);

    Tween Ease(const QEasingCurve& curve) &&;
    Tween Delay(double seconds) &&;
    Tween OnComplete(std::function<void()> action) &&;

private:
    friend class Timeline;
    friend class TimelineJob;

    Clock::Time _duration;
    Clock::Time _delay{};
    QEasingCurve _ease{QEasingCurve::OutQuad};
    std::function<Apply()> _begin;
    std::function<void()> _onComplete;
};

Tween Value(double from, double to, double seconds, std::function<void(double)> set);
Tween Move(SceneObject* target, QPointF to, double seconds);
Tween MoveX(SceneObject* target, double x, double seconds);
Tween MoveY(SceneObject* target, double y, double seconds);
Tween Scale(SceneObject* target, double scale, double seconds);
Tween ScaleX(SceneObject* target, double scale, double seconds);
Tween ScaleY(SceneObject* target, double scale, double seconds);
// To an angle in degrees, anticlockwise; it may be many turns away.
Tween Rotate(SceneObject* target, double angle, double seconds);
Tween Fade(QQuickItem* target, double alpha, double seconds);
Tween Tint(Graphic* target, QColor color, double seconds);
Tween Fill(Graphic* target, double amount, double seconds);

QColor Blend(const QColor& from, const QColor& to, double progress);

// A sequence, as Scope::Sequence returns it. It plays by itself, counted from the moment it was made.
class Timeline : public Task
{
public:
    explicit Timeline(std::weak_ptr<Job> job = {});

    // Each of these three comes after everything added so far.
    Timeline Then(Tween tween);
    Timeline Wait(double seconds);
    Timeline Call(std::function<void()> action);
    // Starts together with the step before it.
    Timeline With(Tween tween);
    // Plays the whole sequence `count` times, or for ever with -1. Each pass starts from the same values.
    Timeline Loops(int count);
    // After the last pass. Not called when the sequence is stopped.
    Timeline OnComplete(std::function<void()> action);

private:
    Timeline Add(Tween tween, bool withPrevious);
};

class TimelineJob : public Job
{
private:
    friend class Timeline;

    struct Step
    {
        Clock::Time End() const { return start + tween._duration; }

        Tween tween;
        Clock::Time start;
        Tween::Apply apply;
        bool begun = false;
        bool done = false;
    };

    void Wake() override;
    void Release() override;
    void PlayUpTo(Clock::Time position);
    void Show(Step& step, Clock::Time position);

    std::vector<std::unique_ptr<Step>> _steps;
    std::function<void()> _onComplete;
    Clock::Time _passStart = Clock::Now();
    Clock::Time _lastStepStart{};
    Clock::Time _length{};
    int _passesLeft = 1;
};
