#include "platform/CachedGroup.h"

#include "platform/Stage.h"

#include <QtQuick/private/qquickitem_p.h>

#include <cmath>

CachedGroup::CachedGroup(QQuickItem* parent)
    : QQuickItem(parent)
{
    if (Stage::Instance().IsGpuRendered())
        return;
    QQuickItemLayer* layer = QQuickItemPrivate::get(this)->layer();
    // Smooth, for the turns and scales that the picture takes as a whole.
    layer->setSmooth(true);
    layer->setEnabled(true);
}

bool CachedGroup::IsCached() const
{
    return QQuickItemPrivate::get(this)->layer()->enabled();
}

QSize CachedGroup::PictureSize() const
{
    return QQuickItemPrivate::get(this)->layer()->size();
}

void CachedGroup::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || !IsCached())
        return;
    disconnect(_frames);
    // An animation of the group's parents changes its size on screen without telling it, so it looks before each
    // frame is drawn. A picture of the right size is drawn again only when a child changes.
    if (data.window)
        _frames = connect(data.window, &QQuickWindow::afterAnimating, this, &CachedGroup::FitPicture);
}

void CachedGroup::FitPicture()
{
    if (!isVisible() || !window())
        return;
    QQuickItemPrivate* item = QQuickItemPrivate::get(this);
    // A turn leaves the scale as it is, and the picture is drawn turned.
    const double scale
        = std::sqrt(std::abs(item->itemToWindowTransform().determinant())) * window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * scale).toSize().expandedTo({1, 1});
    if (item->layer()->size() != pixels)
        item->layer()->setSize(pixels);
}
