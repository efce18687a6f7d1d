// What the two slide panels share: a slideshow that is turned by keys and swipes, and by itself when a time is set.
#pragma once

#include "lesson/PartPanel.h"
#include "ui/pages/UIPhotoSlide.h"

class SlidePanel : public PartPanel
{
    Q_OBJECT
    QML_ANONYMOUS
    ZOR_FIELD(UIPhotoSlide*, uiPhotoSlide)

public:
    SlidePanel() { ListenToInput(); }

    void StartView() override { _canControl = true; }
    void OnTimerSet(int totalSeconds) override { UpdateSleepDuration(totalSeconds); }
    // Sets the time of the whole slideshow, and starts it.
    virtual void UpdateSleepDuration(int duration) = 0;
    // The whole time shared among the pictures, rounded down to a tenth of a second.
    double GetSlideSleepDurationPerImage() const;

protected:
    // From a timed part's showing to the start of its countdown.
    static constexpr double AutomaticStartDelay = 4.1;

    static bool IsPicture(const QString& path) { return path.endsWith(".png") || path.endsWith(".jpg"); }

    // A swipe to the left, and one to the right.
    virtual void OnNextPage() { NextPage(); }
    virtual void OnPrevPage() { PrevPage(); }
    // Restarts the wait after which the next page comes by itself.
    void DelayNextPage();
    // After a move: the next page's wait starts again, once the timed slideshow has started.
    void RestartWait();
    // While the slideshow cross-fades it takes no move, past its ends neither, and nor does the panel, which would
    // otherwise run ahead of the picture on screen. True then, and the wait starts again all the same.
    bool IgnoresMove();
    // Shows the countdown, running from the whole time, and starts the first picture's wait.
    void StartCountdown();

    // A subclass calls both from its own.
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

    bool _canControl = false;
    bool _isShowCountdown = false;
    // A timed part waits for its start: 4.1 s after it shows, or the timer dialog. Until then the teacher may move,
    // and nothing runs; the start goes on from wherever she has got to.
    bool _awaitingStart = false;
    int _slideSleepDuration = 0;
    Task _advanceRoutine;

private:
    // Where the finger came down. A touch that a control took is no swipe, whatever it moved.
    std::optional<QPointF> _startTouchPosition;
    bool _firstLoad = true;
};
