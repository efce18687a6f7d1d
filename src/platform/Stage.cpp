/*
 * Hosts the scene in a window: it fits a scaled canvas into the viewport and tells scene objects
 * about input alongside Qt's own delivery. Pointer events are told to listeners before Qt's items
 * get them. A key goes first to the interceptors, then to the focused item, and last to the
 * key-down hooks if nobody used it. The top modal object narrows who is told. What a press finds
 * out, its listeners or its grab, is kept for the release.
 */
#include "platform/Stage.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QQmlEngine>
#include <QScreen>

namespace {

// Set by the constructor and cleared by the destructor; Instance() may be called only in between.
Stage* theStage = nullptr;

// Folds variants of a key into one, so keypad Enter becomes Return, and Backtab, which Qt reports
// for Shift+Tab, becomes Tab with shift. Press and release must map alike, because the result is
// the index into _heldKeys.
KeyEvent ToKeyEvent(const QKeyEvent& event)
{
    auto key = static_cast<Qt::Key>(event.key());
    if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    if (key == Qt::Key_Backtab)
        return {Qt::Key_Tab, true};
    return {key, event.modifiers().testFlag(Qt::ShiftModifier)};
}

// A null root sets no limit, so every item is within it. A null item is within nothing.
bool IsWithin(const QQuickItem* root, const QQuickItem* item)
{
    return item && (!root || root == item || root->isAncestorOf(item));
}

} // namespace

Stage& Stage::Instance()
{
    return *theStage;
}

Stage::Stage()
    : _engine(std::make_unique<QQmlEngine>())
    , _viewport(new QQuickItem(contentItem()))
    , _canvas(new QQuickItem(_viewport))
{
    theStage = this;
    _engine->addImportPath("qrc:/");
    // With the default centre origin, scaling would move the canvas's corner away from the
    // viewport's.
    _canvas->setTransformOrigin(QQuickItem::TopLeft);
    for (QQuickItem*& layer : _layers)
        layer = new QQuickItem(_canvas);
    setTitle("ZOR");
    setColor(Qt::black);
    resize(1280, 720);
    FitCanvas();
    connect(this, &QWindow::screenChanged, this, &Stage::FitCanvas);
}

Stage::~Stage()
{
    // The items go while their engine and this class's members still exist.
    delete _viewport;
    // Cleared last, so that Instance() still works while the items are being destroyed.
    theStage = nullptr;
}

void Stage::SetViewport(const QRectF& share)
{
    if (std::exchange(_viewportShare, share) != share)
        FitCanvas();
}

// Device pixels per layout unit: a canvas scale of 1.5 on a display with ratio 2 gives 3.
double Stage::PixelScale() const
{
    return _canvas->scale() * effectiveDevicePixelRatio();
}

void Stage::SetFullScreen(bool fullScreen)
{
    if (!fullScreen) {
        showNormal();
        return;
    }
    // Without a window manager nobody else would give the window the screen's size.
    setGeometry(screen()->geometry());
    showFullScreen();
    requestActivate();
}

void Stage::FitCanvas()
{
    const QRect area = QRectF(_viewportShare.x() * width(), _viewportShare.y() * height(),
        _viewportShare.width() * width(), _viewportShare.height() * height())
                           .toRect();
    // An empty area would make the scale zero, and the canvas size is divided by it. The previous
    // fit stays instead.
    if (area.isEmpty())
        return;
    _viewport->setPosition(area.topLeft());
    _viewport->setSize(area.size());
    _viewport->setClip(area.size() != size());
    // The scene graph keeps its matrices in single precision. A scale that survives it lets pictures be copied pixel
    // for pixel, which is sharper and, without a GPU, several times faster.
    const double scale = float(std::min(area.width() / DesignSize.width(), area.height() / DesignSize.height()));
    _canvas->setScale(scale);
    // The scale is the smaller of the two ratios, so the whole design size fits and the canvas
    // grows along the other axis. Were the design 1000 by 500 and the area 2000 by 1500, the scale
    // would be 2 and the canvas 1000 by 750.
    _canvas->setSize(QSizeF(area.size()) / scale);
    for (QQuickItem* layer : _layers) {
        layer->setSize(_canvas->size());
        if (layer == PopupLayer())
            continue;
        // Scene roots get their size once, when they are made, and rely on this loop to follow
        // later changes. Popups keep their own size.
        for (QQuickItem* root : layer->childItems())
            root->setSize(_canvas->size());
    }
    Q_EMIT pixelScaleChanged();
}

void Stage::resizeEvent(QResizeEvent* event)
{
    QQuickWindow::resizeEvent(event);
    FitCanvas();
}

bool Stage::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool primary = event->type() == QEvent::MouseMove || mouse->button() == Qt::LeftButton;
        // Mouse events that stem from a touch screen are left out, since NoteTouch reports the
        // touch itself. Moves count whatever button is held.
        if (primary && mouse->deviceType() != QInputDevice::DeviceType::TouchScreen)
            NotePointer(event->type(), {mouse->position(), false});
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        NoteTouch(*static_cast<QTouchEvent*>(event));
        break;
    default:
        break;
    }
    const bool handled = QQuickWindow::event(event);
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin)
        NotePressTaken(*static_cast<QPointerEvent*>(event));
    return handled;
}

// Runs after Qt has delivered the press, because only then can an item have grabbed the point. A
// mouse press made from a touch is skipped, so it cannot overwrite the answer found for the touch.
void Stage::NotePressTaken(QPointerEvent& press)
{
    if (press.type() == QEvent::MouseButtonPress
        && press.pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen)
        return;
    const QEventPoint* point
        = press.pointById(press.type() == QEvent::TouchBegin ? _firstTouch : press.points().first().id());
    _pressTaken = point && press.exclusiveGrabber(*point);
}

// Follows one finger, the first of a TouchBegin, as if it were the mouse. Once it lifts, the
// fingers still down are ignored until the next TouchBegin.
void Stage::NoteTouch(const QTouchEvent& touch)
{
    if (touch.deviceType() != QInputDevice::DeviceType::TouchScreen || touch.points().isEmpty())
        return;
    if (touch.type() == QEvent::TouchBegin)
        _firstTouch = touch.points().first().id();
    for (const QEventPoint& point : touch.points()) {
        if (point.id() != _firstTouch)
            continue;
        if (point.state() == QEventPoint::Pressed) {
            NotePointer(QEvent::MouseButtonPress, {point.position(), true});
        } else if (point.state() == QEventPoint::Updated) {
            NotePointer(QEvent::MouseMove, {point.position(), true});
        } else if (point.state() == QEventPoint::Released) {
            _firstTouch = -1;
            NotePointer(QEvent::MouseButtonRelease, {point.position(), true});
        }
    }
}

void Stage::NotePointer(QEvent::Type type, const PointerEvent& pointer)
{
    _pointerPosition = pointer.position;
    auto hook = &SceneObject::OnPointerMove;
    PointerEvent told = pointer;
    // A press is told before anyone can grab it, so it is never marked as taken. If an item then
    // grabs it, the moves and the release that follow are.
    told.taken = type != QEvent::MouseButtonPress && _pressTaken;
    if (type == QEvent::MouseButtonRelease) {
        hook = &SceneObject::OnPointerUp;
    } else if (type == QEvent::MouseButtonPress) {
        hook = &SceneObject::OnPointerDown;
        // A press elsewhere ends the typing: a half-composed word is kept, and the remote's keys work again.
        if (IsTyping() && !ContainsPoint(activeFocusItem(), pointer.position)) {
            QGuiApplication::inputMethod()->commit();
            DropFocus();
        }
    }
    Tell(ListenersIn(TopModal()), hook, told);
    // Reset only after the release has been told, which still carries the flag.
    if (type == QEvent::MouseButtonRelease)
        _pressTaken = false;
}

// Interceptors and key-down hooks get no auto-repeats, but the focused item does.
void Stage::keyPressEvent(QKeyEvent* event)
{
    const KeyEvent key = ToKeyEvent(*event);
    const QPointer<SceneObject> modal = TopModal();
    // Focus that is missing, hidden or outside the modal object is moved before the key is
    // delivered, so the key cannot reach a control behind the modal.
    if (!IsWithin(modal, activeFocusItem()) || !activeFocusItem()->isVisible())
        DropFocus();

    // Collected before any handler runs, so an object that appears because of this key is not told
    // of the same press.
    const QList<Listener> listeners = ListenersIn(modal);
    if (!event->isAutoRepeat()) {
        // Forgets a press whose release never came. Otherwise, if this press is intercepted, its
        // release would go to the earlier listeners.
        _heldKeys.remove(key.key);
        for (const Listener& listener : listeners) {
            bool taken = false;
            Guarded([&] { taken = listener.IsStillShown() && listener.object->InterceptKey(key); });
            if (taken)
                return;
        }
    }

    // A text field passes on an arrow at the end of its text, and a return; neither is meant as a command.
    const bool typed = IsTyping() && key.key != Qt::Key_PageDown && key.key != Qt::Key_PageUp;
    // Whether the key was typed is settled before this call, since delivery can move the focus.
    QQuickWindow::keyPressEvent(event);
    if (modal && key.key == Qt::Key_Tab && !IsWithin(modal, activeFocusItem())) {
        // Tab has led out of the modal object. Focus returns to the next item in the chain if that
        // lies inside, or else to the modal itself.
        QQuickItem* first = modal->nextItemInFocusChain();
        (IsWithin(modal, first) ? first : modal.data())->forceActiveFocus(Qt::TabFocusReason);
    }
    if (typed || event->isAccepted() || event->isAutoRepeat())
        return;
    // Only a press that gets this far is remembered, so one that was intercepted, typed or
    // accepted brings no OnKeyUp.
    _heldKeys.insert(key.key, listeners);
    Tell(listeners, &SceneObject::OnKeyDown, key);
}

void Stage::keyReleaseEvent(QKeyEvent* event)
{
    const KeyEvent key = ToKeyEvent(*event);
    QQuickWindow::keyReleaseEvent(event);
    // Taking the entry out means one press gives at most one release. A key without an entry
    // yields an empty list.
    if (!event->isAutoRepeat())
        Tell(_heldKeys.take(key.key), &SceneObject::OnKeyUp, key);
}

void Stage::DropFocus()
{
    // Each focus scope remembers its own focused child, so the flag is cleared all the way up, not
    // just on the item.
    for (QQuickItem* item = activeFocusItem(); item && item != contentItem(); item = item->parentItem())
        item->setFocus(false);
    if (SceneObject* modal = TopModal())
        modal->forceActiveFocus();
}

bool Stage::IsTyping() const
{
    return activeFocusItem() && activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

QList<Stage::Listener> Stage::ListenersIn(const QQuickItem* root)
{
    QList<Listener> listeners;
    for (SceneObject* object : Lifecycle::InputObjects()) {
        // The showing count is stored with the object, to tell this showing from a later one.
        if (IsWithin(root, object))
            listeners.append({object, object->_showing});
    }
    return listeners;
}

// The list runs oldest first, so searching from the back finds the latest modal: with A opened
// before B, it is B.
SceneObject* Stage::TopModal()
{
    const auto& objects = Lifecycle::InputObjects();
    const auto top = std::find_if(objects.rbegin(), objects.rend(), [](auto* object) { return object->modal; });
    return top == objects.rend() ? nullptr : *top;
}

// Each listener is checked just before its call, because an earlier hook may have deactivated or
// destroyed it.
template <class Event>
void Stage::Tell(const QList<Listener>& listeners, void (SceneObject::*hook)(const Event&), const Event& event)
{
    for (const Listener& listener : listeners) {
        if (listener.IsStillShown())
            Guarded([&] { (listener.object->*hook)(event); });
    }
}
