/*
 * Moves a list between its field and the popup layer, and turns keys into highlight moves, picks
 * and closing. Open reparents the list and keeps PlaceSheet running with the frames; Close undoes
 * both. A pick closes first and reports afterwards, so listeners to picked find the list already
 * shut.
 */
#include "ui/forms/OptionList.h"

#include "platform/Stage.h"

namespace {

constexpr double SheetGap = 8;
constexpr double SheetScreenMargin = 16;
constexpr int RowsPerPage = 5;

} // namespace

bool OptionList::AnyAwaitsReturn()
{
    // Only open lists lie in the popup layer, since Close hands each one back to its field.
    return std::ranges::any_of(FindAllIn<OptionList>(Stage::Instance().PopupLayer()),
        [](const OptionList* list) { return list->Highlighted() >= 0; });
}

void OptionList::Open(int highlightedRow)
{
    if (Labels().isEmpty() || !field->isVisible() || !field->isEnabled()) {
        Close();
        return;
    }
    // A list that is already open is only placed and highlighted anew, without a second
    // connection.
    if (!IsActive()) {
        setParentItem(Stage::Instance().PopupLayer());
        // The field may scroll or slide away. This comes only with frames that are drawn anyway.
        _following = connect(&Stage::Instance(), &QQuickWindow::afterAnimating, this, &OptionList::PlaceSheet);
        SetActive(true);
    }
    PlaceSheet();
    SetHighlighted(highlightedRow);
    Q_EMIT rowWanted(std::max(highlightedRow, 0));
}

void OptionList::Close()
{
    if (!IsActive())
        return;
    // PlaceSheet takes its size from the parent, so it must stop following before the field
    // becomes the parent again.
    disconnect(_following);
    SetActive(false);
    setParentItem(field);
    Q_EMIT closed();
}

void OptionList::Pick(int index)
{
    Close();
    // With nothing highlighted the index is -1, and the pick merely closes the list.
    if (index >= 0 && index < Labels().size())
        Guarded([&] { Q_EMIT picked(index); });
}

bool OptionList::HandleKey(const QKeyEvent& event)
{
    if (!IsActive())
        return false;
    switch (event.key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        Highlight(Highlighted() + (event.key() == Qt::Key_Down ? 1 : -1));
        return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        Highlight(Highlighted() + (event.key() == Qt::Key_PageDown ? RowsPerPage : -RowsPerPage));
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // The row count is one past the end; Highlight clamps it to the last row.
        Highlight(event.key() == Qt::Key_Home ? 0 : int(Labels().size()));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A repeat of a held return is used up without picking.
        if (!event.isAutoRepeat())
            Pick(Highlighted());
        return true;
    case Qt::Key_Escape:
        Close();
        return true;
    default:
        return false;
    }
}

void OptionList::OnCreate()
{
    connect(field, &QQuickItem::enabledChanged, this, &OptionList::Close, Qt::QueuedConnection);
}

void OptionList::PlaceSheet()
{
    setSize(parentItem()->size());
    const QRectF from = field->mapRectToItem(this, field->boundingRect());
    const double below = height() - from.bottom() - SheetGap - SheetScreenMargin;
    const double above = from.top() - SheetGap - SheetScreenMargin;
    // A sheet of 200 with 120 below and 300 above opens upwards at full height. With only 100
    // above it stays below, cut to 120.
    const bool upward = sheet->implicitHeight() > below && above > below;
    sheet->setSize({from.width(), std::min(sheet->implicitHeight(), upward ? above : below)});
    sheet->setPosition({from.left(), upward ? from.top() - SheetGap - sheet->height() : from.bottom() + SheetGap});
}

void OptionList::Highlight(int index)
{
    // In a list of ten rows, page down from row 7 asks for 12 and gets 9. From -1, both up and
    // down lead to row 0.
    SetHighlighted(std::clamp(index, 0, int(Labels().size()) - 1));
    Q_EMIT rowWanted(Highlighted());
}
