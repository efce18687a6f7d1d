// The base of everything a layout is made of that behaviour touches: an item with lifecycle hooks, a position in
// layout units, and a scope that ends its routines and tweens when it is deactivated.
//
// An object is active when its `visible` is set, and active in the hierarchy when all its ancestors' are too.
#pragma once

#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scope.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

class SceneObject : public QQuickItem, public Scope
{
    Q_OBJECT
    QML_ELEMENT
    // The object's centre, from its parent's centre, y up. Once either is set the object keeps that place through
    // changes of size. An object that behaviour moves is placed with these, never with anchors.
    Q_PROPERTY(double localX READ LocalX WRITE SetLocalX NOTIFY localPositionChanged)
    Q_PROPERTY(double localY READ LocalY WRITE SetLocalY NOTIFY localPositionChanged)
    Q_PROPERTY(double scaleX READ LocalScaleX WRITE SetLocalScaleX NOTIFY localScaleChanged)
    Q_PROPERTY(double scaleY READ LocalScaleY WRITE SetLocalScaleY NOTIFY localScaleChanged)
    // While a modal object is active, keys and the keyboard focus stay inside it.
    ZOR_FIELD(bool, modal)

public:
    explicit SceneObject(QQuickItem* parent = nullptr);
    ~SceneObject() override;

    // Runs the enable or disable hooks of everything it affects before returning, children first.
    Q_INVOKABLE void SetActive(bool active);
    bool IsActive() const;
    bool IsActiveInHierarchy() const { return IsOpen(); }
    // Takes effect at the end of the frame.
    void Destroy();
    // For work that goes on while the object is inactive, and ends only when it is destroyed.
    Scope& WhileAlive() { return _lifetime; }

    QPointF LocalPosition() const;
    double LocalX() const { return LocalPosition().x(); }
    double LocalY() const { return LocalPosition().y(); }
    void SetLocalPosition(QPointF position);
    void SetLocalX(double x) { SetLocalPosition({x, LocalY()}); }
    void SetLocalY(double y) { SetLocalPosition({LocalX(), y}); }

    double LocalScaleX() const { return _scale.x(); }
    double LocalScaleY() const { return _scale.y(); }
    void SetLocalScale(double scale) { ApplyScale({scale, scale}); }
    void SetLocalScaleX(double scale) { ApplyScale({scale, _scale.y()}); }
    void SetLocalScaleY(double scale) { ApplyScale({_scale.x(), scale}); }

    // In degrees, anticlockwise.
    double Angle() const { return -rotation(); }
    void SetAngle(double angle) { setRotation(-angle); }

Q_SIGNALS:
    void localPositionChanged();
    void localScaleChanged();

protected:
    // The layout is complete and its references are set. Runs whether or not the object is active.
    virtual void OnCreate() { }
    virtual void OnEnable() { }
    // Once, at the end of the frame in which the object first became active.
    virtual void OnStart() { }
    // Each frame while active, after SetUpdating(true). Costs a wake-up per frame, so ask only while it is needed.
    virtual void OnUpdate() { }
    // The object's routines and tweens have ended already.
    virtual void OnDisable() { }
    virtual void OnDestroy() { }
    void SetUpdating(bool updating);

    // The input hooks run while the object is active, after ListenToInput().
    void ListenToInput() { _listening = true; }
    // Sees a key before the focused control does; true keeps it from everyone else.
    virtual bool InterceptKey(const KeyEvent&) { return false; }
    // Keys that the focused control has no use for, without auto-repeat. A release comes only to an object that has
    // been active since the press.
    virtual void OnKeyDown(const KeyEvent&) { }
    virtual void OnKeyUp(const KeyEvent&) { }
    // Anywhere on the screen, whatever control gets the event afterwards.
    virtual void OnPointerDown(const PointerEvent&) { }
    virtual void OnPointerMove(const PointerEvent&) { }
    virtual void OnPointerUp(const PointerEvent&) { }

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    friend class Lifecycle;
    friend class Stage;

    void Place();
    void ApplyScale(QPointF scale);

    Scope _lifetime;
    Task _updates;
    std::optional<QPointF> _localPosition;
    QPointF _scale{1, 1};
    QQuickTransform* _scaleTransform = nullptr;
    std::array<QMetaObject::Connection, 2> _parentSize;
    // Counts the times the object has been enabled, to tell one showing from the next.
    quint64 _showing = 0;
    bool _created = false;
    bool _enabled = false;
    bool _interrupted = false;
    bool _started = false;
    bool _destroyed = false;
    bool _updating = false;
    bool _listening = false;
};

// Runs the hooks of scene objects. The functions below it are the ones behaviour uses.
class Lifecycle
{
public:
    static void Awaken(QQuickItem* root);
    static void SetActive(QQuickItem* item, bool active);
    static void DestroyNow(QQuickItem* root);
    // The active objects that listen to input or are modal, oldest first.
    static const QList<SceneObject*>& InputObjects();

private:
    friend class SceneObject;
    static void NoteVisibility(SceneObject* object);
    static void RunPendingHooks();
    static void RunHooks(const QPointer<SceneObject>& object);
};

// Makes a copy of a layout template under `parent` and runs its hooks. None when the template is missing or broken.
QQuickItem* InstantiateItem(QQmlComponent* layout, QQuickItem* parent);
void DestroyItem(QQuickItem* item);
// The item's own flag, whatever its ancestors'.
bool IsActiveSelf(const QQuickItem* item);
// Whether the item is on screen and covers that point of the window.
bool ContainsPoint(const QQuickItem* item, QPointF windowPosition);

// As InstantiateItem; a copy whose root is not a T is destroyed again, and gives none.
template <class T = SceneObject>
T* Instantiate(QQmlComponent* layout, QQuickItem* parent)
{
    QQuickItem* item = InstantiateItem(layout, parent);
    T* object = qobject_cast<T*>(item);
    if (item && !object) {
        Lifecycle::SetActive(item, false);
        DestroyItem(item);
    }
    return object;
}

// Makes an object that has no layout.
template <class T = SceneObject>
T* CreateObject(QQuickItem* parent)
{
    auto* object = new T;
    object->setParent(parent);
    object->setParentItem(parent);
    Lifecycle::Awaken(object);
    return object;
}

// Every T at or below `root`, parents first, in drawing order.
template <class T>
QList<T*> FindAllIn(QQuickItem* root)
{
    QList<T*> found;
    if (auto* match = qobject_cast<T*>(root))
        found.append(match);
    for (QQuickItem* child : root->childItems())
        found.append(FindAllIn<T>(child));
    return found;
}

template <class T>
T* FindIn(QQuickItem* root)
{
    return FindAllIn<T>(root).value(0);
}
