// A list that shows one item view for each data object. Views are pooled and never destroyed, and a view that has
// shown an object keeps showing that very object.
//
//     class BoxUsers : public ZOR_BASE_BOX(BoxUser, UserInfo)
//     {
//         Q_OBJECT
//         QML_ELEMENT
//     };
#pragma once

#include "ui/UIGrid.h"
#include "ui/lists/BaseItem.h"

#include <unordered_map>

// The part of a list that layouts see.
class PooledList : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS
    // The parent of the views. When it is a UIGrid, it lays them out after each repaint.
    ZOR_FIELD(QQuickItem*, attachMent)
    Q_PROPERTY(QQuickItem* attachment MEMBER attachMent NOTIFY attachMentChanged)
    ZOR_FIELD(QQmlComponent*, itemTemplate)
    // A layout would take the member's own name for a signal handler.
    Q_PROPERTY(QQmlListProperty<ObjectEvent> dataActions READ DataActions CONSTANT)

public:
    QQmlListProperty<ObjectEvent> DataActions() { return {this, &onDataAction}; }
    // Whether views are shown with their effect.
    virtual bool IsItemEffect() const { return false; }
    virtual void ResortItem()
    {
        if (auto* layout = dynamic_cast<ILayoutGroup*>(attachMent))
            layout->Reposition();
    }

    // What the items raise, by index.
    QList<ObjectEvent*> onDataAction;
};

template <class TItem, class TData>
class BaseBox : public PooledList
{
public:
    using DataPtr = std::shared_ptr<TData>;
    // It must not hold one object twice.
    using DataList = QList<DataPtr>;

    virtual void SetDataSource(DataList list)
    {
        _infos = std::move(list);
        Repaint();
    }
    virtual DataList& DataSource() { return _infos; }
    // The pool, in the order of creation.
    const QList<TItem*>& Items() const { return items; }
    void SetItems(QList<TItem*> pool) { items = std::move(pool); }

    void Repaint()
    {
        Item.clear();
        for (TItem* item : items) {
            item->Dirty = !item->Using;
            item->Using = false;
            item->Hide();
        }
        const DataList list = DataSource();
        for (int index = int(list.size()) - 1; index >= 0; --index) {
            if (TItem* item = ObtainItemExistData(list[index])) {
                item->Index = index;
                SetDataItem(list[index], item);
                item->onDataAction = onDataAction;
                Present(list[index], item);
            }
        }
        for (int index = 0; index < list.size(); ++index) {
            if (Item.contains(list[index]))
                continue;
            if (TItem* item = ObtainItemNewData(list[index], index))
                Present(list[index], item);
        }
        if (attachMent)
            ResortItem();
    }

    // The view that already holds the object, or none.
    TItem* ObtainItemExistData(const DataPtr& info)
    {
        TItem* item = FirstItem([&](const TItem* view) { return view->Data() == info; });
        if (!item)
            return nullptr;
        item->Using = true;
        if (item->Dirty)
            ShowNewItem(item);
        return item;
    }

    // A free view, or else a new one, bound to the object.
    TItem* ObtainItemNewData(const DataPtr& info, int index)
    {
        TItem* item = FirstItem([](const TItem* view) { return !view->Using; });
        if (!item) {
            item = Instantiate<TItem>(itemTemplate, attachMent);
            if (!item) {
                Log::Warning("The list has no item template or no container.");
                return nullptr;
            }
            items.append(item);
        }
        item->Index = index;
        item->Dirty = true;
        SetDataItem(info, item);
        item->onDataAction = onDataAction;
        ShowNewItem(item);
        return item;
    }

    QList<TItem*> GetItemsActive() const
    {
        QList<TItem*> active = items;
        active.removeIf([](const TItem* item) { return !item->IsActive(); });
        return active;
    }

    virtual void SetDataItem(const DataPtr& info, TItem* item) { item->SetData(info); }
    // For a view that is shown anew.
    virtual void ShowNewItem(TItem*) { }

    // The view of each object of the current list.
    std::unordered_map<DataPtr, TItem*> Item;

protected:
    DataList _infos;
    QList<TItem*> items;

private:
    TItem* FirstItem(auto matches) const
    {
        const auto found = std::find_if(items.begin(), items.end(), matches);
        return found == items.end() ? nullptr : *found;
    }

    void Present(const DataPtr& info, TItem* item)
    {
        Item[info] = item;
        item->Show(!IsItemEffect());
        item->Using = true;
    }
};

template <class TItem, class TData>
using BaseAnswersList = BaseBox<TItem, TData>;

#ifdef Q_MOC_RUN
#define ZOR_BASE_BOX(TItem, TData) PooledList
#else
#define ZOR_BASE_BOX(TItem, TData) BaseBox<TItem, TData>
#endif
