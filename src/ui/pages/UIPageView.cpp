/*
 * Lays the pages side by side in contentView and turns them by sliding that whole item to the left
 * or right. ArrangePages sets the resting place and MoveTo animates to the same formula, so
 * nothing jumps when a move ends.
 */
#include "ui/pages/UIPageView.h"

namespace {

constexpr double PageSlideSeconds = 0.5;

// As tall as the page, and cut off at its sides when it is wider.
class StripPage : public SceneObject
{
public:
    void SetSprite(const SpritePtr& sprite)
    {
        setClip(true);
        if (!sprite)
            return;
        auto* picture = CreateObject<Picture>(this);
        picture->SetPreload(true);
        picture->SetSprite(sprite);
        picture->SetLocalPosition({0, 0});
        // The width follows the page's height: an 800 by 400 sprite on a page 300 high becomes 600
        // wide.
        connect(this, &QQuickItem::heightChanged, picture, [this, picture, sprite] {
            picture->setSize({height() * sprite->Width() / sprite->Height(), height()});
        });
    }
};

} // namespace

void UIPageView::AddItem(SceneObject* holder)
{
    holder->setParent(contentView);
    holder->setParentItem(contentView);
    holder->SetLocalScale(1);
    // Marked as kept, so KeepNearPages leaves it alone when it is far away. RemovePages still
    // destroys it.
    AddPage({{}, nullptr, holder, true});
}

SceneObject* UIPageView::CreatePage(const SpritePtr& sprite)
{
    auto* page = CreateObject<StripPage>(contentView);
    page->SetSprite(sprite);
    return page;
}

void UIPageView::ArrangePages()
{
    contentView->setSize({itemSize.width() * PageCount(), 0});
    // With pages 800 wide, showing page 2 puts the strip at -1600.
    contentView->SetLocalPosition({-itemSize.width() * ShownPage(), 0});
    for (int i = 0; i < PageCount(); ++i) {
        if (SceneObject* page = _items[size_t(i)].object) {
            page->setSize(itemSize);
            page->SetLocalPosition({itemSize.width() * i, 0});
        }
    }
}

Tween UIPageView::MoveTo(int index)
{
    return MoveX(contentView, -itemSize.width() * index, PageSlideSeconds);
}

void UIPageView::OnCreate()
{
    PagedView::OnCreate();
    SetDotActiveSprite(Assets::SpriteNow(dotActive));
    SetDotInactiveSprite(Assets::SpriteNow(dotInactive));
}
