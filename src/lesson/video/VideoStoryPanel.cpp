/*
 * Picks the first .mp4 of the current part and begins it when the player has prepared it and
 * StartView has set _canPlay, whichever comes last.
 */
#include "lesson/video/VideoStoryPanel.h"

#include "lesson/LessonScene.h"

void VideoStoryPanel::OnCreate()
{
    videoControl->canControl = [this] { return _canPlay; };
}

void VideoStoryPanel::OnEnable()
{
    _canPlay = false;
    _videoPath.clear();
    LessonScene& scene = *LessonScene::Instance;
    for (const QString& file : scene.GetCurrentFiles()) {
        if (file.endsWith(".mp4")) {
            _videoPath = file;
            break;
        }
    }
    if (_videoPath.isEmpty()) {
        // Leaves before the controls are handed an empty path.
        scene.NextPart();
        return;
    }
    videoControl->SetVideo(_videoPath);
    const LessonPart* part = scene.GetCurrentPart();
    // With a countdown the film stays unprepared until the dialog is confirmed and OnTimerSet
    // runs; until then the skips are held back.
    if (part && part->display_countdown == 1)
        scene.ShowSetCountDownModal();
    else
        PlayVideo();
}

void VideoStoryPanel::StartView()
{
    _canPlay = true;
    if (videoPlayer->IsPrepared())
        videoControl->Begin();
}

void VideoStoryPanel::OnKeyDown(const KeyEvent& key)
{
    if (!_canPlay)
        return;
    if (key.IsForward()) {
        if (videoControl->SkipForward())
            NextPart();
    } else if (key.IsBack()) {
        videoControl->SkipBack();
    } else if (key.key == Qt::Key_Down) {
        SwitchVideoState();
    }
}

void VideoStoryPanel::NextPart()
{
    LessonScene::Instance->NextPart();
}

void VideoStoryPanel::PrevPart()
{
    LessonScene::Instance->PrevPart();
}
