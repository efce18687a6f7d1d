#include "platform/Box.h"

#include "platform/Stage.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGRenderNode>

#include <cmath>
#include <tuple>

namespace {

int fillings = 0;

class PaintedBoxNode : public QSGRenderNode
{
public:
    QRectF bounds;
    double radius = 0;
    double borderWidth = 0;
    QBrush fill;
    QColor borderColor;

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }

    void render(const RenderState* state) override
    {
        Stage& window = Stage::Instance();
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        if (!painter || state->clipRegion()->isEmpty())
            return;
        painter->setClipRegion(*state->clipRegion());
        painter->setOpacity(inheritedOpacity());
        const QTransform transform = matrix()->toTransform();
        // A box drawn again where it was, because something over it moves, is copied from the picture of its last
        // drawing: filling its outlines again costs many times as much. One that moves is drawn afresh each time.
        const QPointF whole(std::floor(transform.dx()), std::floor(transform.dy()));
        const QTransform within = transform * QTransform::fromTranslate(-whole.x(), -whole.y());
        const bool same = within == _drawnWith && _drawnLook == Look();
        _drawnWith = within;
        _drawnLook = Look();
        if (!same)
            _picture = {};
        const QRect area = within.mapRect(bounds).toAlignedRect().adjusted(-1, -1, 1, 1);
        // On a screen that scales the painter itself the picture would not fall pixel for pixel.
        const bool kept
            = painter->device()->devicePixelRatio() == 1 && qsizetype(area.width()) * area.height() <= MaxPicturePixels;
        if (same && _picture.isNull() && kept) {
            _picture = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            _picture.fill(Qt::transparent);
            QPainter picture(&_picture);
            picture.setTransform(within * QTransform::fromTranslate(-area.x(), -area.y()));
            Paint(picture);
            _pictureAt = area.topLeft();
        }
        if (!_picture.isNull()) {
            painter->setTransform({});
            painter->drawImage(whole + _pictureAt, _picture);
            return;
        }
        painter->setTransform(transform);
        Paint(*painter);
    }

private:
    static constexpr qsizetype MaxPicturePixels = 512 * 512;

    // What the box looks like, but for where it is.
    std::tuple<QRectF, double, double, QBrush, QColor> Look() const
    {
        return {bounds, radius, borderWidth, fill, borderColor};
    }

    void Paint(QPainter& painter) const
    {
        ++fillings;
        painter.setRenderHint(QPainter::Antialiasing);
        // The fill stops in the middle of the border, so that none of it shows round the edge.
        painter.fillPath(Outline(borderWidth / 2), fill);
        if (borderWidth > 0) {
            QPainterPath ring = Outline(0);
            ring.addPath(Outline(borderWidth));
            painter.fillPath(ring, borderColor);
        }
    }

    QPainterPath Outline(double inset) const
    {
        const QRectF inner = bounds.adjusted(inset, inset, -inset, -inset);
        const double corner = std::max(radius - inset, 0.0);
        QPainterPath path;
        if (inner.isValid())
            path.addRoundedRect(inner, corner, corner);
        return path;
    }

    QTransform _drawnWith;
    std::tuple<QRectF, double, double, QBrush, QColor> _drawnLook;
    QImage _picture;
    QPoint _pictureAt;
};

} // namespace

int Box::Fillings()
{
    return fillings;
}

QSGNode* Box::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data)
{
    if (Stage::Instance().IsGpuRendered())
        return QQuickRectangle::updatePaintNode(node, data);

    auto* box = node ? static_cast<PaintedBoxNode*>(node) : new PaintedBoxNode;
    box->bounds = boundingRect();
    box->radius = std::min({radius(), width() / 2, height() / 2});
    box->borderWidth = border()->isValid() ? border()->width() : 0;
    box->borderColor = border()->color();
    box->fill = color();
    if (const auto* stops = qobject_cast<QQuickGradient*>(gradient().toQObject())) {
        const bool across = stops->orientation() == QQuickGradient::Horizontal;
        QLinearGradient blend(0, 0, across ? width() : 0, across ? 0 : height());
        blend.setStops(stops->gradientStops());
        box->fill = blend;
    }
    box->markDirty(QSGNode::DirtyMaterial);
    return box;
}
