// A group of items that Qt's software renderer draws once into a picture of their size on screen, and again only when
// one of them changes. It is for what stays still while something over or around it moves, or what turns as a whole:
// without it, a small animation on top repaints every path, border and word beneath it in each frame. A GPU draws the
// group directly.
#pragma once

#include <QQuickItem>

class CachedGroup : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit CachedGroup(QQuickItem* parent = nullptr);

    bool IsCached() const;
    // The size in pixels of the picture that the group is drawn into.
    QSize PictureSize() const;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void FitPicture();

    QMetaObject::Connection _frames;
};
