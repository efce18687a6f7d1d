/*
 * Collects the active or all scene children, sorts them and gives each a cell. Reposition does the
 * placing, and asks GetChildList for the order and CellSize for the measure. Nothing is cached:
 * each call reads the children anew.
 */
#include "ui/UIGrid.h"

QList<SceneObject*> UIGrid::GetChildList()
{
    QList<SceneObject*> list;
    for (QQuickItem* item : childItems()) {
        auto* child = qobject_cast<SceneObject*>(item);
        if (child && (!hideInactive || child->IsActive()))
            list.append(child);
    }
    // Stable, so children that compare equal keep their order among the child items.
    const auto sortBy = [&list](auto before) { std::stable_sort(list.begin(), list.end(), before); };
    if (sorting == ALPHABETIC)
        sortBy([](auto* a, auto* b) { return a->objectName().localeAwareCompare(b->objectName()) < 0; });
    else if (sorting == HORIZONTAL)
        sortBy([](auto* a, auto* b) { return a->LocalX() < b->LocalX(); });
    else if (sorting == VERTICAL)
        sortBy([](auto* a, auto* b) { return a->LocalY() > b->LocalY(); });
    else if (sorting != NONE && onCustomSort)
        sortBy(onCustomSort);
    else if (sorting != NONE)
        Sort(list);
    return list;
}

QSizeF UIGrid::CellSize()
{
    // With 4 columns and 6 children this is 2, so the variant whose col is 2 sets the width. A
    // full last row gives 0.
    const int inLastRow = CurrentCol();
    for (const VariantSizeWithQuantity* variant : variantCellSize) {
        if (variant->col == inLastRow)
            return {variant->size, cellSize.height()};
    }
    return cellSize;
}

void UIGrid::SetCellSize(QSizeF size)
{
    // The children stay where they are until Reposition runs.
    cellSize = size;
    Q_EMIT cellSizeChanged();
}

void UIGrid::Reposition()
{
    const QList<SceneObject*> list = GetChildList();
    const QSizeF cell = CellSize();
    const int count = int(list.size());
    // A single short row counts as its own full width, so pivot places it and alignment has no
    // effect. Without children this is 0, but the loop that divides by it does not run.
    const int columns = std::min(count, Columns());
    const int rows = (count + Columns() - 1) / Columns();
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Five items in 3 columns, with pivot and alignment at 0.5: the second row holds 2, so its
        // items get x = 0.5 + 0 - 1 = -0.5 and then 0.5, centred under the three above.
        const double x = alignment.x() * (columns - inRow) + i % columns - pivot.x() * (columns - 1);
        const double y = (1 - pivot.y()) * (rows - 1) - row;
        list[i]->SetLocalPosition({x * cell.width(), y * cell.height()});
    }
}
