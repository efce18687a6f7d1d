// The two clocks of the lesson: the countdown over timed slides, and a plain one that counts up.
#pragma once

#include "ui/controls/Label.h"

// Writes its label on ticks only, and pauses while it is inactive.
class SlideCountDownPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, text)

public:
    void SetCountdownTime(int time) { _totalSeconds = std::max(time, 0); }
    void Resume();
    void Pause() { _ticking.Stop(); }
    void Reset();

protected:
    void OnEnable() override;

private:
    Routine Tick();

    int _totalSeconds = 0;
    Task _ticking;
};

class ClockPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, text)

protected:
    void OnStart() override { WhileAlive().StartRoutine(Count()); }

private:
    Routine Count();
};
