/*
 * Shows and hides an element, at once or through one timeline that fades and slides it. Show and
 * Close lead to ShowActive and CloseActive, which end in SetActive; that in turn brings OnEnable
 * and OnDisable, where the lifetime countdown starts and stops. Beside this, the count in relative
 * keeps the element open until its last user lets go.
 */
#include "ui/UIElement.h"

#include "core/AppConstants.h"

namespace {

constexpr double ElementFadeTime = 0.25;
constexpr double ElementSlideTime = 0.5;
constexpr double CloseAfterDelay = 3;

} // namespace

void UIElement::ShowActive(bool imediately)
{
    if (!imediately) {
        showElement([this] { Q_EMIT completeTweenShow(); });
        return;
    }
    SetActive(true);
    setOpacity(1);
}

void UIElement::showElement(const std::function<void()>& pComplete)
{
    SetActive(true);
    // With nothing to animate, the show is complete as soon as the element is active.
    if (!Animation() && pComplete)
        pComplete();
    if (!_fadeAnimation)
        return;

    // A close may still be running, and its last step would deactivate the element that is being
    // shown.
    tween.Stop();
    // Completion hangs on the fade of 0.25 seconds, so it is reported while a slide of 0.5 seconds
    // is still moving.
    tween = Play(Fade(this, 1, ElementFadeTime).OnComplete(pComplete));
    if (!_moveAnimation.isEmpty()) {
        SetLocalPosition(OffScreenPosition());
        // The goal is the position kept at creation, not the current one, which an interrupted
        // slide may have left off its place.
        tween.With(Move(this, cachePos, ElementSlideTime).Ease(QEasingCurve::OutExpo));
    }
}

void UIElement::CloseActive(bool imediately)
{
    if (imediately) {
        SetActive(false);
        return;
    }
    if (!IsActiveInHierarchy())
        return;

    if (Animation()) {
        tween.Stop();
        tween = Play(Fade(this, 0, ElementFadeTime));
        if (!_moveAnimation.isEmpty())
            tween.With(Move(this, OffScreenPosition(), ElementSlideTime).Ease(QEasingCurve::OutExpo));
        // Deactivating waits for the timeline, as an inactive element could not be seen fading.
        tween.Call([this] { SetActive(false); });
    } else {
        SetActive(false);
    }
    Q_EMIT startClose();
}

void UIElement::ShowRelative()
{
    SetActive(true);
    ++relative;
}

void UIElement::HideRelative()
{
    // After two ShowRelative calls the first hide goes from 2 to 1 and changes nothing; the second
    // reaches 0 and hides.
    if (--relative > 0)
        return;
    // A surplus hide would leave -1, and the next ShowRelative would then count to 0 instead of 1.
    relative = 0;
    SetActive(false);
}

void UIElement::SetActive(bool active, bool isRelative)
{
    if (active)
        ShowActive(true);
    if (isRelative)
        relative += active ? 1 : -1;
    // A plain SetActive(false, false) is ignored while users remain in the count.
    if (!active && relative <= 0)
        CloseActive(true);
}

void UIElement::CloseAfter(double)
{
    // This also ends the lifetime countdown that OnEnable began, so the new delay replaces it.
    _timers.StopAll();
    if (IsActiveInHierarchy())
        _timers.StartRoutine(HideAfter(CloseAfterDelay));
}

Routine UIElement::HideAfter(double sec)
{
    co_await Seconds(sec);
    lifeTimeCorountine = {};
    Close();
}

Routine UIElement::delayAction(double pDelay, std::function<void()> pEvent)
{
    co_await Seconds(pDelay);
    pEvent();
}

void UIElement::OnEnable()
{
    if (lifeTime > 0)
        lifeTimeCorountine = _timers.StartRoutine(HideAfter(lifeTime));
    StartRoutine(RaiseLateUpdate());
    Q_EMIT enableEvent();
    Q_EMIT startEvent();
}

void UIElement::OnDisable()
{
    _timers.StopAll();
    Q_EMIT disableEvent();
    // However the element was hidden, its users are forgotten, and the next showing counts from 0.
    relative = 0;
}

Routine UIElement::RaiseLateUpdate()
{
    co_await NextFrame();
    co_await EndOfFrame();
    Q_EMIT enableLateUpdateEvent();
}

QPointF UIElement::OffScreenPosition() const
{
    // One screen width from the parent's origin, not from the resting place. The height stays, so
    // the slide is level.
    const double distance = AppConstants::Resolution.x();
    return {_moveAnimation.contains("Right") ? distance : -distance, cachePos.y()};
}
