// Shows a sprite, decoded in the background at the size it has on screen. It holds pixels only while it is shown or
// asked to preload. Its colour multiplies the picture, so a white icon takes any colour.
#pragma once

#include "platform/Graphic.h"
#include "platform/Sprite.h"

class QSGImageNode;
struct DecodedPicture;

class Picture : public Graphic
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    // The catalogue key of the sprite, for a picture that the layout chooses.
    ZOR_STATE(QString, source, Source)
    ZOR_STATE(FillMode, fillMode, Mode, Fit)
    // Decodes while still hidden, so that showing it never waits.
    ZOR_STATE(bool, preload, Preload)
    // The largest scale that an animation gives the picture, so that it stays sharp.
    ZOR_STATE(double, detail, Detail, 1)
    // The size of the sprite as it is drawn, within the item.
    Q_PROPERTY(QSizeF paintedSize READ PaintedSize NOTIFY paintedSizeChanged)

    explicit Picture(QQuickItem* parent = nullptr);

    const SpritePtr& GetSprite() const { return _sprite; }
    // The sprite's size becomes the item's implicit size. None shows nothing.
    void SetSprite(SpritePtr sprite);
    QSizeF PaintedSize() const { return PaintedRect().size(); }
    // Whether pixels for the current sprite are in memory.
    bool IsDecoded() const;

    // Taps on pixels less opaque than this pass through. Takes effect on a control whose containmentMask this is.
    void SetAlphaHitThreshold(double threshold) { _alphaHitThreshold = threshold; }
    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void paintedSizeChanged();

protected:
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Refresh();
    void RequestPixels();
    void TakePixels();
    QRectF PaintedRect() const;

    SpritePtr _sprite;
    std::shared_ptr<DecodedPicture> _shown;
    std::shared_ptr<DecodedPicture> _awaited;
    double _alphaHitThreshold = 0;
    bool _textureStale = true;
};

// Draws an image node pixel for pixel when its texture was made for the rectangle's size on screen.
void PlaceImageNode(QSGImageNode& node, const QRectF& rect);
