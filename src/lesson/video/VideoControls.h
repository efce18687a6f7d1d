// The controls of a video part: a bar with the timeline, the play/pause button and the time, which slides away while
// the video plays undisturbed, and a large sign while it is paused. The video story and the photo-and-video slides
// both play their videos through one of these.
#pragma once

#include "platform/VideoPlayer.h"
#include "ui/SliderDrag.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

class VideoControls : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(VideoPlayer*, videoPlayer)
    // The play position in seconds, with its drag.
    ZOR_FIELD(Slider*, seeker)
    ZOR_FIELD(SliderDrag*, seekerDrag)
    // The position as "mm:ss".
    ZOR_FIELD(Label*, timer)
    // Shown while paused.
    ZOR_FIELD(SceneObject*, centerButton)
    // The play/pause button's two faces.
    ZOR_FIELD(SceneObject*, pauseButton)
    ZOR_FIELD(SceneObject*, playButton)

public:
    VideoControls() { ListenToInput(); }

    // Keys, drags and the prepared event act only while this says yes.
    std::function<bool()> canControl = [] { return true; };

    // Puts the file on the player, ready to prepare. A new video has not ended, and its length is still unknown.
    void SetVideo(const QString& path);
    // Plays a prepared video and learns its length. What the prepared event does when the controls allow it.
    void Begin();

    Q_INVOKABLE void SwitchVideoState();
    // Each only when the video is not already in that state. A pause from here leaves the bar where it is.
    void Resume();
    void Pause();
    // Forward 10 s, or to the end when that is nearer. True, and no skip, when the end has been reached already.
    // Neither skip acts on a film that is held back.
    bool SkipForward();
    // Back 5 s, never before the start.
    void SkipBack();

    // To a time, with the time shown.
    void Seek(double seconds);

    Q_INVOKABLE void DisableDragTimeline() { _isDragingTimeline = false; }
    double Duration() const { return _duration; }
    bool IsCompleted() const { return _isCompleted; }
    bool IsDragging() const { return _isDragingTimeline; }

Q_SIGNALS:
    // The teacher drags the timeline to a time. The panel's layout hands it on to the panel, which seeks.
    void timelineMoved(double time);

protected:
    void OnCreate() override;
    void OnDisable() override;
    // Any movement of the pointer brings the bar back for a while.
    void OnPointerDown(const PointerEvent&) override { Reveal(); }
    void OnPointerMove(const PointerEvent&) override { Reveal(); }

private:
    // Nobody has asked for the film yet: a timed part holds it back until its dialog is confirmed.
    bool IsHeldBack() const { return _isWaiting && videoPlayer->IsClosed(); }
    void MeasureDuration();
    void ShowTime(double seconds);
    void RestartHideTimer();
    void SetBarShown(bool shown);
    void ShowPaused(bool paused);
    void Reveal();

    double _duration = 0;
    // The film on the player has been neither prepared nor found broken.
    bool _isWaiting = false;
    bool _isCompleted = false;
    bool _isDragingTimeline = false;
    bool _barShown = true;
    Task _hideSequence;
    Task _barMove;
    Task _dragRelease;
};
