/*
 * Finds the next control from where the controls lie on screen, not from their order in the item
 * tree. InterceptKey decides whether a tab or return may move the focus, MoveFocus picks the area
 * to search, and NeighbourOf picks the target in it. The focus then moves and the scrolling views
 * around the target are told to show it. While the object is enabled, an event filter on the stage
 * also swallows the repeats of held keys.
 */
#include "ui/forms/TabNavigation.h"

#include "platform/Stage.h"
#include "ui/controls/Button.h"
#include "ui/forms/OptionList.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace {

bool IsSelectable(const QQuickItem* item)
{
    return item && item->activeFocusOnTab() && item->isVisible() && item->isEnabled();
}

QQuickItem* CurrentControl()
{
    QQuickItem* focused = Stage::Instance().activeFocusItem();
    return IsSelectable(focused) ? focused : nullptr;
}

bool IsMultiLine(const QQuickItem* control)
{
    return control && control->inherits("QQuickTextEdit");
}

QQuickItem* FirstHolding(const QList<QQuickItem*>& holders, const QQuickItem* control)
{
    const auto found = std::ranges::find_if(
        holders, [control](const QQuickItem* holder) { return holder == control || holder->isAncestorOf(control); });
    // When holders are nested, the first in the list wins, not the innermost.
    return found == holders.end() ? nullptr : *found;
}

QString NameOfControl(const QQuickItem* item)
{
    while (item->objectName().isEmpty() && item->parentItem())
        item = item->parentItem();
    return item->objectName();
}

// The next control in reading order, or the first of all when `current` is none.
QQuickItem* NeighbourOf(const QQuickItem* current, QQuickItem* root, bool backwards)
{
    // Going backwards is going forwards on a screen turned upside down.
    const QTransform turn = backwards && current ? QTransform::fromScale(-1, -1) : QTransform();
    // Turning negates the coordinates. Going back from a control at x 300, one at 100 compares as
    // -100 against -300 and so counts as lying to the right.
    const auto place = [&](const QQuickItem* item) { return turn.mapRect(item->mapRectToScene(item->boundingRect())); };
    const auto shareRow = [&](const QQuickItem* a, const QQuickItem* b) {
        const QRectF first = place(a);
        const QRectF second = place(b);
        // Two controls share a row when their centres are less than half the taller one's height
        // apart: with heights 40 and 60, less than 30.
        return std::abs(first.center().y() - second.center().y()) < std::max(first.height(), second.height()) / 2;
    };
    const auto x = [&](const QQuickItem* item) { return place(item).center().x(); };
    const auto y = [&](const QQuickItem* item) { return place(item).center().y(); };

    QList<QQuickItem*> right;
    QList<QQuickItem*> below;
    for (QQuickItem* item : FindAllIn<QQuickItem>(root)) {
        if (!IsSelectable(item) || item == current)
            continue;
        if (current && shareRow(item, current)) {
            if (x(item) > x(current))
                right.append(item);
        } else if (!current || y(item) > y(current)) {
            // Without a current control every selectable one lands here, so the result is the
            // leftmost of the top row.
            below.append(item);
        }
    }
    if (!right.isEmpty())
        return std::ranges::min(right, {}, x);
    if (below.isEmpty())
        return nullptr;
    const QQuickItem* nearest = std::ranges::min(below, {}, y);
    // Only the nearest row is left, and its leftmost control wins. The nearest is kept by name,
    // because an item without height would not share a row even with itself.
    below.removeIf([&](const QQuickItem* item) { return item != nearest && !shareRow(item, nearest); });
    return std::ranges::min(below, {}, x);
}

void ScrollIntoView(const QQuickItem* control)
{
    // Room for the caption above a field.
    constexpr double Margin = 48;
    // The walk goes on to the root, so that nested views each get their call.
    for (QQuickItem* view = control->parentItem(); view; view = view->parentItem()) {
        // A scrolling view is known by its reveal method; other ancestors are passed over.
        if (view->metaObject()->indexOfMethod("reveal(double,double)") < 0)
            continue;
        // The mapped y is relative to the view, and contentY turns it into a place in the content.
        // A y of 500 with contentY 200 gives 700.
        const double top = control->mapToItem(view, {}).y() + view->property("contentY").toDouble();
        const double bottom = std::min(top + control->height() + Margin, view->property("contentHeight").toDouble());
        // For a top of 700 and a height of 40 this asks for 136 units from 652. If the content
        // ends at 760, the bottom is cut there and the length is 108.
        QMetaObject::invokeMethod(view, "reveal", Q_ARG(double, top - Margin), Q_ARG(double, bottom - top + Margin));
    }
}

} // namespace

void TabNavigation::OnEnable()
{
    Stage::Instance().installEventFilter(this);
}

void TabNavigation::OnDisable()
{
    Stage::Instance().removeEventFilter(this);
}

bool TabNavigation::InterceptKey(const KeyEvent& key)
{
    QQuickItem* current = CurrentControl();
    // A return that moves nothing is not used up, so it can still reach the control.
    if (key.key == Qt::Key_Return)
        return !UsesReturn(current) && MoveFocus(current, key.shift);
    // A tab that moves nothing is used up too, or Qt would take the focus out of the form.
    return key.key == Qt::Key_Tab && (MoveFocus(current, key.shift) || !BelongsToAnother(current));
}

// A key that is held down moves once. Its repeats would leave the form, or submit the field that it has just reached.
bool TabNavigation::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent*>(event)->isAutoRepeat())
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool isReturn = key == Qt::Key_Return || key == Qt::Key_Enter;
    // In a multi-line text a held return goes on breaking lines.
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || (isReturn && !IsMultiLine(CurrentControl()));
}

bool TabNavigation::MoveFocus(QQuickItem* current, bool backwards)
{
    // With forms given and no current control there is no form, and the focus stays put.
    QQuickItem* form = forms.isEmpty() ? ReachableRoot() : FirstHolding(forms, current);
    QQuickItem* next = form ? NeighbourOf(current, form, backwards) : nullptr;
    if (!next)
        return false;
    // With forms, a form was found only because it holds the current control, so that one is not
    // null here, as NameOfControl requires.
    if (!forms.isEmpty()) {
        Log::Info("Current is " + NameOfControl(current));
        Log::Info("Form is " + NameOfControl(form));
        Log::Info("Next is " + NameOfControl(next));
    }
    // Text still being composed must go into the old field before the focus leaves it.
    QGuiApplication::inputMethod()->commit();
    next->forceActiveFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    ScrollIntoView(next);
    return true;
}

bool TabNavigation::UsesReturn(const QQuickItem* control) const
{
    // A highlighted row in any open list keeps return, wherever the focus is.
    return qobject_cast<const Button*>(control) || IsMultiLine(control) || FirstHolding(keepsReturn, control)
        || OptionList::AnyAwaitsReturn();
}

bool TabNavigation::BelongsToAnother(const QQuickItem* control) const
{
    // Tab is passed on only when another navigation's form holds the control, so that the other
    // one can act on it.
    if (forms.isEmpty() || FirstHolding(forms, control))
        return false;
    return std::ranges::any_of(Lifecycle::InputObjects(), [control](SceneObject* object) {
        const auto* other = qobject_cast<TabNavigation*>(object);
        return other && FirstHolding(other->forms, control);
    });
}

QQuickItem* TabNavigation::ReachableRoot()
{
    // The nearest modal ancestor bounds the search, which keeps the focus from going to controls
    // behind it.
    for (QQuickItem* item = this; item; item = item->parentItem()) {
        const auto* object = qobject_cast<SceneObject*>(item);
        if (object && object->modal)
            return item;
    }
    return Stage::Instance().contentItem();
}
