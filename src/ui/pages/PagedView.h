// What the two paged views share: a row of pictures shown one at a time, with optional page dots. The owner turns
// the pages. Only the current page and its neighbours exist as objects; any other is just a path.
#pragma once

#include "platform/Picture.h"

// Gets 1 when asked to go past the last page, and 0 when asked to go before the first.
using DidMovePageCallback = std::function<void(int)>;

class PagedView : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS
    ZOR_FIELD(SceneObject*, contentView)
    ZOR_FIELD(SceneObject*, dotView)
    ZOR_FIELD(bool, showDot)
    ZOR_FIELD(QSizeF, itemSize, 0, 0)

public:
    void SetItemSize(double x, double y);

    // A page always goes after the others. Its index is where the owner counts it, and only a slideshow reads it.
    void AddItem(const QString& imagePath) { AddPage({imagePath, nullptr, nullptr}); }
    virtual void AddItem(const QString& imagePath, int /*index*/) { AddItem(imagePath); }
    void AddItem(const SpritePtr& sprite) { AddPage({{}, sprite, nullptr}); }
    void AddItem(const SpritePtr& sprite, int /*index*/) { AddItem(sprite); }

    void AddDot();
    void ShowDots(bool shown);
    void SetDotActiveSprite(SpritePtr sprite) { _dotActive = std::move(sprite); }
    void SetDotActiveSprite(const QString& path);
    void SetDotInactiveSprite(SpritePtr sprite) { _dotInactive = std::move(sprite); }
    void SetDotInactiveSprite(const QString& path);
    void UpdatePageDot();

    // Ignored during an animated move, the ends' report too. A view that is not on screen moves at once.
    void JumpToPage(int index, bool animated);
    void NextPage(bool animated);
    void PrevPage(bool animated);
    bool HasNextPage() const { return _currentPage < PageCount() - 1; }
    bool HasPrevPage() const { return _currentPage > 0; }
    // -1 for none. It changes when a move has ended.
    int CurrentPage() const { return _currentPage; }
    int PageCount() const { return int(_items.size()); }
    // An animated move is under way, and takes no other until it has ended.
    bool IsMoving() const { return _targetIndex.has_value(); }

protected:
    struct Page
    {
        // Opened when the page first comes near.
        QString path;
        SpritePtr sprite;
        QPointer<SceneObject> object;
        // The owner made the object, so it cannot be made again.
        bool kept = false;
    };

    virtual const DidMovePageCallback& EndCallback() const = 0;
    virtual SceneObject* CreatePage(const SpritePtr& sprite) = 0;
    // Places and shows the pages that exist, as they are when nothing moves.
    virtual void ArrangePages() = 0;
    virtual Tween MoveTo(int index) = 0;

    void AddPage(Page page);
    // Also while a later page is shown, which then gives way at once. A move that runs still ends on its target.
    void MakeFirstPageCurrent();
    void RemovePages();
    int DotCount() const { return int(_dots.size()); }
    // The first page is in view before any is current.
    int ShownPage() const { return std::max(_currentPage, 0); }

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    std::vector<Page> _items;
    int _currentPage = -1;

private:
    void RestOn(int index);
    bool IsNear(int index) const;
    void KeepNearPages();
    static SpritePtr SpriteOf(Page& page);
    void PlaceDots() const;

    QList<Picture*> _dots;
    SpritePtr _dotActive;
    SpritePtr _dotInactive;
    std::optional<int> _targetIndex;
    Task _move;
};
