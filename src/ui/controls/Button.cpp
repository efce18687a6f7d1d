/*
 * Turns presses and keys into clicks. Mouse, touch and keyboard all end in the virtual Click,
 * which refuses while the button is disabled or hidden and otherwise emits clicked. The pressed
 * state doubles as the memory of whether the pointer is still inside, and the release reads it to
 * decide. UIButton announces the tap before the click, and UIAlphaButton narrows the area that
 * takes the pointer.
 */
#include "ui/controls/Button.h"

#include <QCursor>
#include <QQuickWindow>

namespace {

// What a blocker keeps from a finger, it keeps from the keyboard too.
bool IsBehindBlocker(QQuickItem* button)
{
    // Only the centre is tested, so a blocker that covers just an edge does not count.
    const QPointF centre = button->mapToScene(button->boundingRect().center());
    const QList<QQuickItem*> items = FindAllIn<QQuickItem>(button->window()->contentItem());
    // The search starts at the button, as items later in the list are taken to lie above it.
    return std::any_of(items.begin() + items.indexOf(button), items.end(),
        [&](const QQuickItem* above) { return above->property("blocks").toBool() && ContainsPoint(above, centre); });
}

} // namespace

Button::Button()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setActiveFocusOnTab(true);
    setCursor(Qt::PointingHandCursor);
}

void Button::Click()
{
    if (isEnabled() && isVisible())
        Guarded([this] { Q_EMIT clicked(); });
}

void Button::mousePressEvent(QMouseEvent*)
{
    // QQuickItem's own handler would ignore the press, and the moves and the release would then
    // not come here.
    SetPressed(true);
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    // Sliding out releases the look and sliding back in restores it, so a press can be called off.
    SetPressed(boundingRect().contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent*)
{
    // Read before the reset below, which comes first so that click handlers find the button
    // released.
    const bool inside = Pressed();
    SetPressed(false);
    if (inside)
        Click();
}

void Button::hoverEnterEvent(QHoverEvent* event)
{
    // A finger that has lifted hovers over nothing.
    SetHovered(event->deviceType() != QInputDevice::DeviceType::TouchScreen);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    event->setAccepted(key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
    // A repeat from a held key, or a key for a covered button, is still accepted, so it clicks
    // nothing and does not travel on to the parent.
    if (event->isAccepted() && !event->isAutoRepeat() && !IsBehindBlocker(this))
        Click();
}

void Button::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) {
        // The release or the leave may not reach a button that is hidden or disabled, and it would
        // come back looking pressed.
        SetPressed(false);
        SetHovered(false);
    }
    SceneObject::itemChange(change, data);
}

ButtonClicks& ButtonClicks::Instance()
{
    static ButtonClicks clicks;
    return clicks;
}

void UIButton::Click()
{
    // The tap comes first, so that a sound which the click causes replaces it.
    if (isEnabled() && isVisible())
        Q_EMIT ButtonClicks::Instance().clicked();
    Button::Click();
}

void UIAlphaButton::ApplyAlpha()
{
    // OnStart does this once; after a later change of alphaThreshold it has to be called again.
    if (image)
        image->SetAlphaHitThreshold(alphaThreshold);
}

bool UIAlphaButton::contains(const QPointF& point) const
{
    // The picture may be offset or scaled within the button, so the point is mapped into its
    // coordinates first.
    return image ? image->contains(mapToItem(image, point)) : UIButton::contains(point);
}
