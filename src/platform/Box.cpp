#include "platform/Box.h"

#include "platform/Stage.h"

#include <QPainter>
#include <QPainterPath>
#include <QSGRenderNode>

namespace {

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
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        // The fill stops in the middle of the border, so that none of it shows round the edge.
        painter->fillPath(Outline(borderWidth / 2), fill);
        if (borderWidth > 0) {
            QPainterPath ring = Outline(0);
            ring.addPath(Outline(borderWidth));
            painter->fillPath(ring, borderColor);
        }
    }

private:
    QPainterPath Outline(double inset) const
    {
        const QRectF inner = bounds.adjusted(inset, inset, -inset, -inset);
        const double corner = std::max(radius - inset, 0.0);
        QPainterPath path;
        if (inner.isValid())
            path.addRoundedRect(inner, corner, corner);
        return path;
    }
};

} // namespace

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
