/*
 * Adds to Qt Quick items a lifecycle of hooks, and a position measured from the parent's centre
 * with y upwards. Awaken runs OnCreate over a new tree, then RunHooks enables what is visible.
 * Later changes of visibility pass through NoteVisibility into pendingHooks, which SetActive
 * empties before it returns and the end of the frame empties otherwise. DestroyNow closes the
 * tree, disables it, runs OnDestroy and deletes it. In these walks over a tree, children come
 * before their parents.
 */
#include "platform/SceneObject.h"

#include <QMatrix4x4>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuick/private/qquickitem_p.h>

namespace {

// Qt's own scale is the same on both axes, and cards need to flip.
class AxisScale : public QQuickTransform
{
public:
    explicit AxisScale(SceneObject* object)
        : QQuickTransform(object)
        , _object(object)
    {
        appendToItem(object);
        connect(object, &SceneObject::localScaleChanged, this, &AxisScale::update);
    }

    void applyTo(QMatrix4x4* matrix) const override
    {
        // Scales about the transform origin: with the origin at x = 50 and a scale of -1, x = 20
        // goes to 80.
        const QVector3D origin(_object->transformOriginPoint());
        matrix->translate(origin);
        matrix->scale(float(_object->LocalScaleX()), float(_object->LocalScaleY()));
        matrix->translate(-origin);
    }

private:
    SceneObject* _object;
};

using ObjectList = QList<QPointer<SceneObject>>;

ObjectList pendingHooks;
QList<SceneObject*> inputObjects;

void CollectChildrenFirst(QQuickItem* item, ObjectList& objects)
{
    for (QQuickItem* child : item->childItems())
        CollectChildrenFirst(child, objects);
    if (auto* object = qobject_cast<SceneObject*>(item))
        objects.append(object);
}

ObjectList ChildrenFirst(QQuickItem* root)
{
    ObjectList objects;
    CollectChildrenFirst(root, objects);
    return objects;
}

} // namespace

SceneObject::SceneObject(QQuickItem* parent)
    : QQuickItem(parent)
{
    SetOpen(false);
}

SceneObject::~SceneObject()
{
    inputObjects.removeOne(this);
    SetOpen(false);
    // Cut here, as ~QObject would do it only after this class's part of the object is gone.
    for (const auto& connection : _parentSize)
        disconnect(connection);
}

void SceneObject::SetActive(bool active)
{
    Lifecycle::SetActive(this, active);
}

bool SceneObject::IsActive() const
{
    return IsActiveSelf(this);
}

void SceneObject::Destroy()
{
    DestroyItem(this);
}

QPointF SceneObject::LocalPosition() const
{
    if (_localPosition)
        return *_localPosition;
    // A layout that sets only one of the two means 0 for the other.
    if (!isComponentComplete() || !parentItem())
        return {};
    // A 20 wide item at x = 50 in a 100 wide parent gives 50 + (20 - 100) / 2 = 10; Place does the
    // reverse.
    return {x() + (width() - parentItem()->width()) / 2, -(y() + (height() - parentItem()->height()) / 2)};
}

void SceneObject::SetLocalPosition(QPointF position)
{
    const std::optional<QPointF> before = std::exchange(_localPosition, position);
    // Only an object with a set position follows its parent's size, so the first one makes the
    // connections that itemChange passed over before.
    if (!before)
        itemChange(ItemParentHasChanged, parentItem());
    Place();
    if (before != position)
        Q_EMIT localPositionChanged();
}

void SceneObject::Place()
{
    if (!_localPosition || !parentItem())
        return;
    setPosition({(parentItem()->width() - width()) / 2 + _localPosition->x(),
        (parentItem()->height() - height()) / 2 - _localPosition->y()});
}

void SceneObject::ApplyScale(QPointF scale)
{
    if (std::exchange(_scale, scale) == scale)
        return;
    // Made before the signal below, which tells it to update.
    if (!_scaleTransform)
        _scaleTransform = new AxisScale(this);
    Q_EMIT localScaleChanged();
}

void SceneObject::SetUpdating(bool updating)
{
    _updating = updating;
    if (!updating)
        _updates.Stop();
    else if (!_updates.IsRunning())
        _updates = EachFrame([this] { OnUpdate(); });
}

void SceneObject::componentComplete()
{
    QQuickItem::componentComplete();
    // Objects that a Repeater or a Loader makes later are awakened here; all others already are by then.
    Clock::AtEndOfFrame([self = QPointer(this)] {
        if (self && !self->_created)
            Lifecycle::Awaken(self);
    });
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data)
{
    if (change == ItemVisibleHasChanged) {
        Lifecycle::NoteVisibility(this);
    } else if (change == ItemParentHasChanged && _localPosition) {
        for (const auto& connection : _parentSize)
            disconnect(connection);
        if (data.item) {
            _parentSize = {connect(data.item, &QQuickItem::widthChanged, this, &SceneObject::Place),
                connect(data.item, &QQuickItem::heightChanged, this, &SceneObject::Place)};
        }
        Place();
    }
    QQuickItem::itemChange(change, data);
}

void SceneObject::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        Place();
}

void Lifecycle::Awaken(QQuickItem* root)
{
    ObjectList objects = ChildrenFirst(root);
    objects.removeIf([](const auto& object) { return object->_created; });
    // All are marked and opened before the first hook, so that an OnCreate finds its visible
    // relatives open and a nested Awaken does not create them twice.
    for (const auto& object : objects) {
        object->_created = true;
        object->SetOpen(object->isVisible());
    }
    for (const auto& object : objects) {
        if (object)
            Guarded([&] { object->OnCreate(); });
    }
    for (const auto& object : objects)
        RunHooks(object);
}

void Lifecycle::SetActive(QQuickItem* item, bool active)
{
    // Hooks run after Qt has finished walking the tree, which would not survive a hook that changes visibility.
    const ObjectList earlier = std::exchange(pendingHooks, {});
    item->setVisible(active);
    // The earlier list is put back before the hooks run, so a hook may call SetActive in turn.
    for (const auto& object : std::exchange(pendingHooks, earlier))
        RunHooks(object);
}

void Lifecycle::DestroyNow(QQuickItem* root)
{
    const QPointer<QQuickItem> item(root);
    const ObjectList objects = ChildrenFirst(root);
    // The whole tree is marked first: hiding or showing a part from a hook then no longer queues
    // hooks for it.
    for (const auto& object : objects) {
        object->_destroyed = true;
        object->SetOpen(false);
        object->_lifetime.SetOpen(false);
    }
    for (const auto& object : objects)
        RunHooks(object);
    for (const auto& object : objects) {
        if (object && object->_created)
            Guarded([&] { object->OnDestroy(); });
    }
    // Null when a hook has deleted the item already.
    delete item.data();
}

const QList<SceneObject*>& Lifecycle::InputObjects()
{
    return inputObjects;
}

void Lifecycle::NoteVisibility(SceneObject* object)
{
    if (!object->_created || object->_destroyed)
        return;
    object->SetOpen(object->isVisible());
    // Hidden and shown again within a frame, an enabled object is open when the hooks run; this
    // mark still brings it its OnDisable and OnEnable.
    if (!object->isVisible())
        object->_interrupted = true;
    // When a binding and not SetActive made the change, the hooks follow at the end of the frame.
    if (pendingHooks.isEmpty())
        Clock::AtEndOfFrame(RunPendingHooks);
    // Appended after the test, so that only the first object of a batch books the run.
    pendingHooks.append(object);
}

void Lifecycle::RunPendingHooks()
{
    for (const auto& object : std::exchange(pendingHooks, {}))
        RunHooks(object);
}

void Lifecycle::RunHooks(const QPointer<SceneObject>& object)
{
    if (object && object->_enabled && (object->_interrupted || !object->IsOpen())) {
        object->_enabled = false;
        inputObjects.removeOne(object);
        Guarded([&] { object->OnDisable(); });
    }
    // Tested anew, since OnDisable may have destroyed or hidden the object.
    if (!object || object->_enabled || !object->IsOpen())
        return;
    object->_enabled = true;
    object->_interrupted = false;
    ++object->_showing;
    if (object->_listening || object->modal)
        inputObjects.append(object);
    object->SetUpdating(object->_updating);
    if (!object->_started) {
        // Disabled by then, the object stays unstarted and its next enabling books again. exchange
        // keeps two bookings in one frame from starting it twice.
        Clock::AtEndOfFrame([object] {
            if (object && object->_enabled && !std::exchange(object->_started, true))
                object->OnStart();
        });
    }
    Guarded([&] { object->OnEnable(); });
}

QQuickItem* InstantiateItem(QQmlComponent* layout, QQuickItem* parent)
{
    if (!layout || !parent)
        return nullptr;
    QQmlContext* context = layout->creationContext() ? layout->creationContext() : layout->engine()->rootContext();
    QObject* object = layout->isReady() ? layout->beginCreate(context) : nullptr;
    if (!object) {
        qWarning().noquote() << layout->errorString();
        return nullptr;
    }
    // Keeps the JavaScript garbage collector from deleting the object.
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    object->setParent(parent);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item)
        item->setParentItem(parent);
    // Completed only after the parent is set, so that bindings to the parent find it on their
    // first evaluation.
    layout->completeCreate();
    if (item)
        Lifecycle::Awaken(item);
    else
        delete object;
    return item;
}

void DestroyItem(QQuickItem* item)
{
    // Waits for the end of the frame, so that an object can destroy itself from its own handlers;
    // a second call finds the pointer null.
    Clock::AtEndOfFrame([item = QPointer(item)] {
        if (item)
            Lifecycle::DestroyNow(item);
    });
}

bool IsActiveSelf(const QQuickItem* item)
{
    // The item's own flag: isVisible() would be false under a hidden parent too.
    return QQuickItemPrivate::get(item)->explicitVisible;
}

bool ContainsPoint(const QQuickItem* item, QPointF windowPosition)
{
    return item->isVisible() && item->contains(item->mapFromScene(windowPosition));
}
