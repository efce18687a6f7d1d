/*
 * Drives one VideoPlayer from a bar with a timeline, and keeps the bar, the buttons and the time
 * in step with it. SetVideo resets the state and hands over the file; once the player reports it
 * prepared, Begin plays it and measures its length. After that, a drag pauses the film, passes its
 * moves out through timelineMoved, then seeks and plays on release. The player's time flows back
 * into the bar except while _isDragingTimeline is set.
 */
#include "lesson/video/VideoControls.h"

#include "lesson/PartPanel.h"

namespace {

constexpr double SkipForwardTime = 10;
constexpr double SkipBackTime = 5;
constexpr double BarShownY = 55;
constexpr double BarHiddenY = -55;
constexpr double BarMoveTime = 0.25;
constexpr double BarIdleTime = 5;
// Shorter than BarIdleTime on purpose: the hide timer restarted at the end of a drag must find the
// drag flag cleared, or it would leave the bar up.
constexpr double DragReleaseTime = 1;

} // namespace

void VideoControls::OnCreate()
{
    connect(videoPlayer, &VideoPlayer::prepared, this, [this] {
        _isWaiting = false;
        if (IsActiveInHierarchy() && canControl())
            Begin();
    });
    // A broken film no longer counts as held back, so SkipForward can act on it and let the lesson
    // go on.
    connect(videoPlayer, &VideoPlayer::failed, this, [this] { _isWaiting = false; });
    connect(videoPlayer, &VideoPlayer::endReached, this, [this] { _isCompleted = true; });
    connect(videoPlayer, &VideoPlayer::timeChanged, this, [this] {
        if (!_isDragingTimeline && videoPlayer->IsPlaying())
            ShowTime(videoPlayer->Time());
    });

    connect(seekerDrag, &SliderDrag::BeginDrag, this, [this] {
        if (!canControl())
            return;
        _isDragingTimeline = true;
        // The release of a drag just ended may still be pending, and would clear the flag in the
        // middle of this one.
        _dragRelease.Stop();
        RestartHideTimer();
        if (videoPlayer->IsPlaying())
            videoPlayer->Pause();
    });
    connect(seeker, &Slider::moved, this, [this](double value) {
        if (_isDragingTimeline)
            Q_EMIT timelineMoved(value);
    });
    connect(seekerDrag, &SliderDrag::EndDrag, this, [this](double value) {
        if (!canControl())
            return;
        Seek(value);
        // The film is paused since BeginDrag, so the switch plays it, even when it was paused
        // before the drag.
        SwitchVideoState();
        _dragRelease = DelayAction(DragReleaseTime, [this] { DisableDragTimeline(); });
    });
}

void VideoControls::OnDisable()
{
    _isDragingTimeline = false;
    _barShown = true;
    SetLocalY(BarShownY);
}

void VideoControls::SetVideo(const QString& path)
{
    _duration = 0;
    _isWaiting = true;
    _isCompleted = false;
    seeker->SetMaxValue(1);
    ShowTime(0);
    ShowPaused(false);
    SetBarShown(true);
    videoPlayer->SetUrl(path.trimmed());
}

void VideoControls::Begin()
{
    videoPlayer->Play();
    ShowPaused(false);
    MeasureDuration();
    seeker->SetMaxValue(std::max(_duration, 1.0));
    RestartHideTimer();
}

void VideoControls::MeasureDuration()
{
    // 760 frames at 25 a second give 30.4 s. Without a frame rate the length is 0, which
    // SkipForward takes as unknown and measures again.
    _duration = videoPlayer->FrameRate() > 0 ? double(videoPlayer->FrameCount()) / videoPlayer->FrameRate() : 0;
}

void VideoControls::SwitchVideoState()
{
    if (videoPlayer->IsPlaying()) {
        videoPlayer->Pause();
        ShowPaused(true);
        _hideSequence.Stop();
        SetBarShown(true);
    } else {
        videoPlayer->Play();
        ShowPaused(false);
        RestartHideTimer();
    }
}

void VideoControls::Resume()
{
    if (!videoPlayer->IsPlaying())
        SwitchVideoState();
}

void VideoControls::Pause()
{
    if (videoPlayer->IsPlaying()) {
        videoPlayer->Pause();
        ShowPaused(true);
    }
}

bool VideoControls::SkipForward()
{
    if (IsHeldBack())
        return false;
    if (_duration == 0)
        MeasureDuration();
    if (_isCompleted)
        return true;
    const double time = videoPlayer->Time();
    // In a film of 60 s, a skip from 52 s lands on 60 and still returns false; the next one
    // returns true.
    if (_duration < time + SkipForwardTime) {
        Seek(_duration);
        _isCompleted = true;
    } else {
        Seek(time + SkipForwardTime);
    }
    return false;
}

void VideoControls::SkipBack()
{
    if (IsHeldBack())
        return;
    Seek(std::max(videoPlayer->Time() - SkipBackTime, 0.0));
}

void VideoControls::Seek(double seconds)
{
    videoPlayer->SetTime(seconds);
    ShowTime(seconds);
}

void VideoControls::ShowTime(double seconds)
{
    const int whole = int(seconds);
    seeker->SetValue(whole);
    timer->SetText(MinutesAndSeconds(whole));
}

void VideoControls::RestartHideTimer()
{
    _hideSequence.Stop();
    _hideSequence = DelayAction(BarIdleTime, [this] {
        if (!_isDragingTimeline && videoPlayer->IsPlaying())
            SetBarShown(false);
    });
}

void VideoControls::SetBarShown(bool shown)
{
    // Reveal comes here with every pointer move, so an unchanged state must not restart the slide.
    if (std::exchange(_barShown, shown) == shown)
        return;
    _barMove.Stop();
    _barMove = Play(MoveY(this, shown ? BarShownY : BarHiddenY, BarMoveTime));
}

void VideoControls::ShowPaused(bool paused)
{
    centerButton->SetActive(paused);
    playButton->SetActive(paused);
    pauseButton->SetActive(!paused);
}

void VideoControls::Reveal()
{
    SetBarShown(true);
    if (videoPlayer->IsPlaying())
        RestartHideTimer();
}
