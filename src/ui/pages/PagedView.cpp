/*
 * Keeps the pages, turns between them and creates or discards their objects as the shown page
 * changes. JumpToPage either settles at once through RestOn, or sets _targetIndex, creates the
 * pages near the target and plays the subclass's MoveTo, whose completion calls RestOn. While
 * _targetIndex holds a value, further turns are refused. Subclasses decide how pages are made,
 * placed and moved.
 */
#include "ui/pages/PagedView.h"

#include "net/AssetUtil.h"
#include "platform/Stage.h"
#include "ui/pages/PageDots.h"

namespace {

constexpr int BeforeFirstPage = 0;
constexpr int PastLastPage = 1;

void Discard(SceneObject* object)
{
    if (!object)
        return;
    object->SetActive(false);
    object->Destroy();
}

} // namespace

void PagedView::SetItemSize(double x, double y)
{
    itemSize = {x, y};
    Q_EMIT itemSizeChanged();
    // ArrangePages puts things where they rest, which would disturb a running move. RestOn
    // arranges them with the new size when it ends.
    if (contentView && !IsMoving())
        ArrangePages();
}

void PagedView::AddDot()
{
    if (!dotView) {
        Log::Warning("The paged view has no dot view.");
        return;
    }
    // A dot after one that is already beyond the row's end moves no other.
    const bool beyondRow = !_dots.isEmpty() && !_dots.last()->IsActive();
    _dots.append(PageDots::Create(dotView, _dotInactive));
    if (beyondRow)
        _dots.last()->SetActive(false);
    else
        PlaceDots();
}

void PagedView::ShowDots(bool shown)
{
    if (dotView)
        dotView->SetActive(shown);
}

void PagedView::SetDotActiveSprite(const QString& path)
{
    SetDotActiveSprite(AssetUtil::LoadSpriteFromFile(path));
}

void PagedView::SetDotInactiveSprite(const QString& path)
{
    SetDotInactiveSprite(AssetUtil::LoadSpriteFromFile(path));
}

void PagedView::UpdatePageDot()
{
    if (!showDot)
        return;
    for (int i = 0; i < DotCount(); ++i)
        _dots[i]->SetSprite(i == _currentPage ? _dotActive : _dotInactive);
    PlaceDots();
}

void PagedView::JumpToPage(int index, bool animated)
{
    if (index < 0 || index >= PageCount() || index == _currentPage || IsMoving())
        return;
    if (!animated || !IsActiveInHierarchy()) {
        RestOn(index);
        return;
    }
    // Set before KeepNearPages, which reads it through IsNear: the target's object must exist
    // before MoveTo animates towards it.
    _targetIndex = index;
    KeepNearPages();
    ArrangePages();
    _move = Play(MoveTo(index)).OnComplete([this, index] { RestOn(index); });
}

// While a move runs the current page is still the one it leaves, so a press then is not one past the end.
void PagedView::NextPage(bool animated)
{
    if (IsMoving())
        return;
    // The callback is copied: moving to another part may assign a new one.
    if (HasNextPage())
        JumpToPage(_currentPage + 1, animated);
    else if (const DidMovePageCallback report = EndCallback())
        report(PastLastPage);
}

void PagedView::PrevPage(bool animated)
{
    if (IsMoving())
        return;
    if (HasPrevPage())
        JumpToPage(_currentPage - 1, animated);
    else if (const DidMovePageCallback report = EndCallback())
        report(BeforeFirstPage);
}

void PagedView::AddPage(Page page)
{
    if (!contentView) {
        Log::Warning("The paged view has no content view.");
        return;
    }
    _items.push_back(std::move(page));
    if (showDot)
        AddDot();
    // With no current page, page 0 counts as shown, so the first two pages added get their objects
    // here and later ones wait.
    if (IsNear(PageCount() - 1))
        KeepNearPages();
    if (!IsMoving())
        ArrangePages();
}

// During a move this changes just the number, because the completion will still call RestOn with
// the target. At rest, RestOn also swaps the objects and dots.
void PagedView::MakeFirstPageCurrent()
{
    if (IsMoving() || !contentView)
        _currentPage = 0;
    else
        RestOn(0);
}

void PagedView::RemovePages()
{
    // Stopped before the pages go, since the completion would make an index of the old list
    // current again.
    _move.Stop();
    _targetIndex.reset();
    _currentPage = -1;
    for (const Page& page : std::exchange(_items, {}))
        Discard(page.object);
    for (Picture* dot : std::exchange(_dots, {}))
        Discard(dot);
}

void PagedView::OnCreate()
{
    if (dotView)
        connect(dotView, &QQuickItem::widthChanged, this, &PagedView::PlaceDots);
}

void PagedView::OnStart()
{
    const QSizeF screen = Stage::Instance().CanvasSize();
    const double pageHeight = Stage::DesignSize.height();
    if (itemSize.isNull())
        SetItemSize(screen.width() / screen.height() * pageHeight, pageHeight);
}

// Settles a running move on its target at once, which also clears _targetIndex so that turns are
// accepted again.
void PagedView::OnDisable()
{
    if (_targetIndex)
        RestOn(*_targetIndex);
}

// The order matters: clearing the target makes IsNear count from the new page, and the objects
// must exist before ArrangePages places them.
void PagedView::RestOn(int index)
{
    _targetIndex.reset();
    _currentPage = index;
    KeepNearPages();
    ArrangePages();
    UpdatePageDot();
}

// The target's neighbours count from the start of a move, so that the turn after it finds its picture decoded.
bool PagedView::IsNear(int index) const
{
    // In a move from page 2 to page 5, pages 4, 5 and 6 are near, and page 2 stays because it is
    // still in view. Page 3 is not.
    return std::abs(index - _targetIndex.value_or(ShownPage())) <= 1 || index == ShownPage();
}

void PagedView::KeepNearPages()
{
    for (int i = 0; i < PageCount(); ++i) {
        Page& page = _items[size_t(i)];
        if (IsNear(i) && !page.object)
            page.object = CreatePage(SpriteOf(page));
        else if (!IsNear(i) && !page.kept)
            Discard(std::exchange(page.object, nullptr));
    }
}

SpritePtr PagedView::SpriteOf(Page& page)
{
    // Taking the path out means that the file is tried once. A decoded sprite stays with the page
    // for when its object is made again, and a failed one stays null.
    const QString path = std::exchange(page.path, {});
    if (path.isEmpty())
        return page.sprite;
    Guarded([&] { page.sprite = AssetUtil::LoadSpriteFromFile(path); });
    if (!page.sprite)
        Log::Warning(QString("Cannot decode the picture '%1'.").arg(path));
    return page.sprite;
}

void PagedView::PlaceDots() const
{
    PageDots::Arrange(_dots, _currentPage);
}
