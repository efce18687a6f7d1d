// Plays the first video of a part's folder, full screen. The teacher skips forward 10 s or back 5 s with the keys;
// once the video has reached its end, the next forward key moves the lesson on. It never moves on by itself.
#pragma once

#include "core/Singleton.h"
#include "lesson/PartPanel.h"
#include "lesson/video/VideoControls.h"

class VideoStoryPanel : public PartPanel, public Singleton<VideoStoryPanel>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(VideoPlayer*, videoPlayer)
    ZOR_FIELD(VideoControls*, videoControl)

public:
    VideoStoryPanel() { ListenToInput(); }

    void StartView() override;
    // The timer dialog has been confirmed.
    void OnTimerSet(int) override { PlayVideo(); }

    Q_INVOKABLE void PlayVideo() { videoPlayer->Prepare(); }
    Q_INVOKABLE void StopVideo() { videoPlayer->Stop(); }
    Q_INVOKABLE void Pause() { videoControl->Pause(); }
    Q_INVOKABLE void Resume() { videoControl->Resume(); }
    Q_INVOKABLE void SwitchVideoState() { videoControl->SwitchVideoState(); }
    Q_INVOKABLE void OnVideoTimeChanged(double time) { videoControl->Seek(time); }
    Q_INVOKABLE void DisableDragTimeline() { videoControl->DisableDragTimeline(); }
    Q_INVOKABLE void NextPart();
    Q_INVOKABLE void PrevPart();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _canPlay = false; }
    void OnKeyDown(const KeyEvent& key) override;

private:
    QString _videoPath;
    bool _canPlay = false;
};
