/*
 * Keeps what a slideshow needs to be timed and swiped: whether the part is timed, whether it still
 * waits for its start, and the single wait that turns the page. The clock and that wait run apart
 * from each other, the clock over the whole time and the wait over one picture's share. Disabling
 * the panel empties the slideshow and resets the clock, so the next part begins anew.
 */
#include "lesson/slides/SlidePanel.h"

#include "lesson/LessonScene.h"
#include "platform/Stage.h"
#include "services/DisplayManager.h"

namespace {

constexpr double MinSwipeDistance = 100;
constexpr double SlideViewHeight = 1080;

double SlideViewWidth()
{
    using Ratio = DisplayManager::ResolutionScale;
    switch (DisplayManager::Instance->GetResolutionScale()) {
    case Ratio::Ratio_4_3:
        return 1440;
    case Ratio::Ratio_3_2:
    case Ratio::Ratio_16_9:
        return 1620;
    case Ratio::Ratio_16_10:
        return 1920;
    default:
        // Keeps the screen's own shape at the fixed height: a stage of 2000 by 1000 gives a width
        // of 2160. The lower bound of 1 prevents a division by zero.
        return SlideViewHeight * Stage::Instance().width() / std::max(Stage::Instance().height(), 1);
    }
}

} // namespace

void SlidePanel::OnEnable()
{
    const LessonPart* part = LessonScene::Instance->GetCurrentPart();
    _isShowCountdown = part && part->display_countdown == 1;
    _awaitingStart = _isShowCountdown;
    if (std::exchange(_firstLoad, false))
        uiPhotoSlide->SetItemSize(SlideViewWidth(), SlideViewHeight);
}

void SlidePanel::OnDisable()
{
    _canControl = false;
    _awaitingStart = false;
    _slideSleepDuration = 0;
    _startTouchPosition.reset();
    uiPhotoSlide->RemoveAll();
    LessonScene::Instance->slideCountDownPanel->SetActive(false);
    LessonScene::Instance->slideCountDownPanel->Reset();
}

double SlidePanel::GetSlideSleepDurationPerImage() const
{
    // 100 seconds over 3 pictures give 33.3 each. An empty slideshow counts as one picture.
    return std::floor(_slideSleepDuration * 10.0 / std::max(uiPhotoSlide->CountItems(), 1)) / 10;
}

void SlidePanel::DelayNextPage()
{
    // Without this an earlier wait would go on beside the new one and turn a page too soon.
    _advanceRoutine.Stop();
    // A share of 0 starts no wait, as when 1 second is split among 11 pictures.
    if (const double seconds = GetSlideSleepDurationPerImage(); seconds > 0)
        _advanceRoutine = DelayAction(seconds, [this] { NextPage(); });
}

void SlidePanel::RestartWait()
{
    if (_isShowCountdown && !_awaitingStart)
        DelayNextPage();
}

bool SlidePanel::IgnoresMove()
{
    if (!uiPhotoSlide->IsMoving())
        return false;
    RestartWait();
    return true;
}

void SlidePanel::StartCountdown()
{
    SlideCountDownPanel* countdown = LessonScene::Instance->slideCountDownPanel;
    countdown->SetActive(true);
    countdown->SetCountdownTime(_slideSleepDuration);
    // Activating the clock resumes it if it had time left, and this call then leaves the running
    // one alone.
    countdown->Resume();
    DelayNextPage();
}

void SlidePanel::OnPointerDown(const PointerEvent& pointer)
{
    if (_canControl && pointer.touch && !LessonScene::Instance->IsOverSidePanel(pointer.position))
        _startTouchPosition = pointer.position;
}

void SlidePanel::OnPointerUp(const PointerEvent& pointer)
{
    // Cleared even if a control took the touch, so an old start cannot count for a later release.
    const std::optional<QPointF> start = std::exchange(_startTouchPosition, std::nullopt);
    if (pointer.taken)
        return;
    // Without a recorded start the distance is zero, which is no swipe.
    const QPointF moved = pointer.position - start.value_or(pointer.position);
    // 150 to the left and 40 down turns to the next page. A distance of exactly 100, or one that
    // is mainly vertical, does nothing.
    if (std::abs(moved.x()) > std::abs(moved.y()) && std::abs(moved.x()) > MinSwipeDistance)
        moved.x() > 0 ? OnPrevPage() : OnNextPage();
}
