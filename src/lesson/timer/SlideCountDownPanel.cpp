/*
 * Runs both clocks as routines that wait one second at a time; the countdown ends at zero.
 */
#include "lesson/timer/SlideCountDownPanel.h"

#include "lesson/PartPanel.h"

void SlideCountDownPanel::Resume()
{
    // A second routine beside the first would take off two seconds every second.
    if (!_ticking.IsRunning())
        _ticking = StartRoutine(Tick());
}

void SlideCountDownPanel::Reset()
{
    _totalSeconds = 0;
    Pause();
}

void SlideCountDownPanel::OnEnable()
{
    if (_totalSeconds > 0)
        Resume();
}

Routine SlideCountDownPanel::Tick()
{
    do {
        co_await Seconds(1);
        // Counts down before writing, so a start from 10 first writes 9, a second later.
        SetCountdownTime(_totalSeconds - 1);
        text->SetText(MinutesAndSeconds(_totalSeconds));
    } while (_totalSeconds > 0);
}

Routine ClockPanel::Count()
{
    for (int seconds = 0;; ++seconds) {
        text->SetText(MinutesAndSeconds(seconds));
        co_await Seconds(1);
    }
}
