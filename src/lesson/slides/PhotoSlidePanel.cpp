/*
 * Fills the slideshow with the current part's pictures when the panel is enabled, then skips an
 * empty part, starts the countdown after a delay or asks for the time in the dialog. A part
 * without a countdown is turned by hand only. Steps past either end come back from the slideshow
 * through DidMovePage, which changes the part.
 */
#include "lesson/slides/PhotoSlidePanel.h"

#include "lesson/LessonScene.h"
#include "services/AudioManager.h"

void PhotoSlidePanel::OnEnable()
{
    LessonScene& scene = *LessonScene::Instance;
    const LessonPart* part = scene.GetCurrentPart();
    if (!part)
        return;
    // Sets _isShowCountdown, which the choice at the end reads.
    SlidePanel::OnEnable();

    int pages = 0;
    for (const QString& file : scene.GetCurrentFiles()) {
        // Only pictures are numbered, so a.png, b.mp3 and c.jpg give pages 0 and 1 with no gap.
        if (IsPicture(file))
            uiPhotoSlide->AddItem(file, pages++);
    }
    uiPhotoSlide->UpdatePageDot();
    // At least 1, because a duration of 0 makes UpdateSleepDuration turn the countdown off.
    _slideSleepDuration = std::max(part->display_timer, 1);

    if (pages == 0)
        scene.NextPart();
    else if (_isShowCountdown && part->type_countdown != 0)
        DelayAction(AutomaticStartDelay, [this] { UpdateSleepDuration(_slideSleepDuration); });
    else if (_isShowCountdown)
        scene.ShowSetCountDownModal();
}

// The start of a timed slideshow, by itself or from the dialog. Page 0 is shown unless the teacher has turned on
// meanwhile, and then her picture stays.
void PhotoSlidePanel::UpdateSleepDuration(int duration)
{
    _slideSleepDuration = duration;
    _isShowCountdown = duration > 0;
    _awaitingStart = false;
    if (_isShowCountdown)
        StartCountdown();
}

void PhotoSlidePanel::NextPage()
{
    if (IgnoresMove())
        return;
    // Asked before the move, which changes the answer. From the last page the step leaves the
    // part, and no new wait may start.
    const bool turns = uiPhotoSlide->HasNextPage();
    uiPhotoSlide->NextPage(true);
    if (turns)
        RestartWait();
}

void PhotoSlidePanel::PrevPage()
{
    if (IgnoresMove())
        return;
    const bool turns = uiPhotoSlide->HasPrevPage();
    uiPhotoSlide->PrevPage(true);
    if (turns)
        RestartWait();
}

void PhotoSlidePanel::DidMovePage(int tag)
{
    if (tag == 1)
        LessonScene::Instance->NextPart();
    else
        LessonScene::Instance->PrevPart();
}

void PhotoSlidePanel::OnKeyUp(const KeyEvent& key)
{
    if (!_canControl || !(key.IsForward() || key.IsBack()))
        return;
    AudioManager::Instance->PlayTapSound();
    key.IsForward() ? NextPage() : PrevPage();
}
