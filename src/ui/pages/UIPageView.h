// A horizontal strip of pictures that slides from page to page. No page is current until the first JumpToPage.
// UIPageViewLayout.qml is its ready layout.
#pragma once

#include "platform/Assets.h"
#include "ui/pages/PagedView.h"

class UIPageView : public PagedView
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, dotActive)
    ZOR_FIELD(QString, dotInactive)

public:
    using DidMovePage = DidMovePageCallback;
    // One for all page views: the last assignment wins.
    static inline DidMovePage didMovePage;

    using PagedView::AddItem;
    // Takes any object over as a page.
    void AddItem(SceneObject* holder);
    void Clear() { RemovePages(); }
    // Counts the dots, so it is 0 without `showDot`.
    int GetNumberItems() const { return DotCount(); }

protected:
    const DidMovePageCallback& EndCallback() const override { return didMovePage; }
    SceneObject* CreatePage(const SpritePtr& sprite) override;
    void ArrangePages() override;
    Tween MoveTo(int index) override;
    void OnCreate() override;
};
