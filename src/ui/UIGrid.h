// Lays its children out in rows of a fixed number of columns, whenever Reposition is called. Only scene objects
// count as children, so a layout may put a plain item behind them.
#pragma once

#include "platform/SceneObject.h"

class ILayoutGroup
{
public:
    virtual ~ILayoutGroup() = default;
    virtual void Reposition() = 0;
};

// The width that all cells take when the last, incomplete row holds `col` items.
class VariantSizeWithQuantity : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(int, col)
    ZOR_FIELD(double, size)
};

class UIGrid : public SceneObject, public ILayoutGroup
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Sorting { NONE, ALPHABETIC, HORIZONTAL, VERTICAL, CUSTOM };
    Q_ENUM(Sorting)

    ZOR_FIELD(QSizeF, cellSize, 0, 0)
    ZOR_LIST(VariantSizeWithQuantity, variantCellSize)
    ZOR_FIELD(int, col, 1)
    ZOR_FIELD(bool, hideInactive)
    ZOR_FIELD(Sorting, sorting, NONE)
    // The point of the block of cells that lies on the grid's centre: (0, 0) is the bottom left cell.
    ZOR_FIELD(QPointF, pivot, 0.5, 0.5)
    // Its x places a short last row: 0 left, 0.5 centred, 1 right.
    ZOR_FIELD(QPointF, alignment, 0.5, 0.5)

    // The CUSTOM order: whether the first comes before the second.
    std::function<bool(const SceneObject*, const SceneObject*)> onCustomSort;

    QList<SceneObject*> GetChildList();
    // How many items the last row holds when it is incomplete, else 0.
    int CurrentCol() { return int(GetChildList().size()) % Columns(); }
    QSizeF CellSize();
    void SetCellSize(QSizeF size);
    Q_INVOKABLE void Reposition() override;

protected:
    // The CUSTOM order when there is no onCustomSort.
    virtual void Sort(QList<SceneObject*>&) { }

private:
    int Columns() const { return std::max(col, 1); }
};
