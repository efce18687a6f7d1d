// A stack of pictures that cross-fade. UIPhotoSlideLayout.qml is its ready layout.
#pragma once

#include "platform/Assets.h"
#include "ui/pages/PagedView.h"

class UIPhotoSlide : public PagedView
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, dotActiveRef)
    ZOR_FIELD(QString, dotInactiveRef)
    // One page: a Picture, or a scene object that holds one.
    ZOR_FIELD(QQmlComponent*, itemTemplate)
    ZOR_FIELD(double, fadeDuration, 1)

public:
    using DidMovePage = DidMovePageCallback;
    // One for all slideshows: the last assignment wins.
    static inline DidMovePage didMovePage;

    // Loads the dot pictures, also while the slideshow is inactive. Dots show them from the next UpdatePageDot.
    void LoadAssetsAsync() { WhileAlive().StartRoutine(LoadDots()); }
    using PagedView::AddItem;
    // Index 0 makes the first page current.
    void AddItem(const QString& imagePath, int index) override;
    void RemoveAll() { RemovePages(); }
    // Counts the dots, so it is 0 without `showDot`.
    int CountItems() const { return DotCount(); }

protected:
    const DidMovePageCallback& EndCallback() const override { return didMovePage; }
    SceneObject* CreatePage(const SpritePtr& sprite) override;
    void ArrangePages() override;
    Tween MoveTo(int index) override;

private:
    Routine LoadDots();
};
