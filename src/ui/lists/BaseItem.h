// The view of one data object in a pooled list (see BaseBox.h).
//
//     class BoxUser : public ZOR_BASE_ITEM(UserInfo)
//     {
//         Q_OBJECT
//         QML_ELEMENT
//     public:
//         void SetData(std::shared_ptr<UserInfo> user) override;    // draws it, and calls BaseItem::SetData
//     };
#pragma once

#include "platform/SceneObject.h"
#include "ui/lists/ObjectEvent.h"

// The part of an item that layouts see.
class PooledItem : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    // Raises that one of the box's actions, with the data (a std::shared_ptr<T>).
    Q_INVOKABLE void ExecuteIndex(int index)
    {
        if (ObjectEvent* action = onDataAction.value(index))
            Q_EMIT action->raised(BoxedData());
        else
            Log::Warning(QString("The list has no data action %1.").arg(index));
    }
    Q_INVOKABLE virtual void ExecuteFirst() { ExecuteIndex(0); }
    Q_INVOKABLE void ExecuteSecond() { ExecuteIndex(1); }
    virtual void Show(bool /*imediately*/) { SetActive(true); }
    virtual void Hide() { SetActive(false); }

    QList<ObjectEvent*> onDataAction;
    // Bound to an element of the current list.
    bool Using = false;
    // Shown anew by the latest binding.
    bool Dirty = false;
    // The position of its data in the list.
    int Index = 0;

protected:
    virtual QVariant BoxedData() const = 0;
};

template <class T>
class BaseItem : public PooledItem
{
public:
    const std::shared_ptr<T>& Data() const { return data; }
    virtual void SetData(std::shared_ptr<T> value) { data = std::move(value); }

    std::shared_ptr<T> data;

protected:
    QVariant BoxedData() const override { return QVariant::fromValue(data); }
};

template <class T>
using BaseAnswerItem = BaseItem<T>;

// Qt's tools cannot follow a template, so they are shown its base in its place.
#ifdef Q_MOC_RUN
#define ZOR_BASE_ITEM(T) PooledItem
#else
#define ZOR_BASE_ITEM(T) BaseItem<T>
#endif
