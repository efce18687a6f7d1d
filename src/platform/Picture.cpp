/*
 * Gets a sprite's pixels to the screen. A change of sprite, size, scale or visibility ends in
 * RequestPixels, which joins a decoding found in the shared cache or starts one as a background
 * task, and keeps it in _awaited. When it is in, TakePixels moves it to _shown, either from the
 * task's completion or from updatePaintNode, whichever comes first. updatePaintNode then turns the
 * pixels, tinted, into a texture. Hiding a picture that does not preload lets go of both.
 */
#include "platform/Picture.h"

#include "platform/Assets.h"
#include "platform/Background.h"
#include "platform/Stage.h"

#include <QCache>
#include <QDeadlineTimer>
#include <QPainter>
#include <QSGImageNode>

#include <array>
#include <future>

// One decoding of one sprite at one size, shared by the pictures that want the same.
struct DecodedPicture
{
    bool IsReady() const { return image.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    QString key;
    QString path;
    std::shared_future<QImage> image;
    QList<QPointer<Picture>> waiting;
};

namespace {

using DecodedPtr = std::shared_ptr<DecodedPicture>;

// The budget is counted at 4 bytes a pixel, so twelve pictures of 1024 by 1024 fill it. Eviction
// drops only the cache's share; a picture that shows the pixels keeps them.
constexpr qsizetype SharedPixelBytes = 48 << 20;
constexpr int MaxPictureSide = 8192;
// A frame waits this long for pictures that it shows for the first time, rather than flash without them.
constexpr std::chrono::milliseconds FirstShowPatience(150);

QCache<QString, DecodedPtr>& SharedPixels()
{
    static QCache<QString, DecodedPtr> cache(SharedPixelBytes);
    return cache;
}

void WaitWithinFrame(const DecodedPicture& decoded, QQuickWindow* window)
{
    // One deadline serves the whole frame: the first picture sets it and the others wait for what
    // is left, so ten slow pictures cost 150 ms together and not 1.5 s. It is cleared after
    // synchronizing.
    static std::optional<std::chrono::steady_clock::time_point> deadline;
    if (!deadline) {
        deadline = std::chrono::steady_clock::now() + FirstShowPatience;
        QObject::connect(
            window, &QQuickWindow::afterSynchronizing, window, [] { deadline.reset(); }, Qt::SingleShotConnection);
    }
    decoded.image.wait_until(*deadline);
}

QImage Tinted(QImage image, const QColor& color)
{
    if (color == QColor(Qt::white))
        return image;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    // A colour that changes in every frame tints the picture in every frame: a table per channel spares the
    // multiplications.
    const QRgb tint = qPremultiply(color.rgba());
    std::array<std::array<uchar, 256>, 4> scaled{};
    // Both sides are premultiplied, so a product per channel stays premultiplied. Red at half
    // opacity (alpha 128) has a tint red of 128, which turns a pixel's red of 200 into 200 * 128 /
    // 255 = 100.
    for (int value = 0; value < 256; ++value) {
        scaled[0][value] = uchar(value * qRed(tint) / 255);
        scaled[1][value] = uchar(value * qGreen(tint) / 255);
        scaled[2][value] = uchar(value * qBlue(tint) / 255);
        scaled[3][value] = uchar(value * qAlpha(tint) / 255);
    }
    // scanLine detaches the image from the decoded one, which other pictures may share untinted.
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb* pixel = row; pixel != row + image.width(); ++pixel) {
            *pixel = qRgba(scaled[0][qRed(*pixel)], scaled[1][qGreen(*pixel)], scaled[2][qBlue(*pixel)],
                scaled[3][qAlpha(*pixel)]);
        }
    }
    return image;
}

} // namespace

Picture::Picture(QQuickItem* parent)
{
    setParentItem(parent);
    setFlag(ItemHasContents);
    connect(this, &Picture::sourceChanged, this, [this] {
        SetSprite(Assets::SpriteNow(Source()));
        if (!_sprite && !Source().isEmpty())
            qWarning() << "No picture in the catalogue is called" << Source();
    });
    connect(this, &Picture::colorChanged, this, [this] {
        _textureStale = true;
        update();
    });
    for (const auto changed : {&Picture::fillModeChanged, &Picture::preloadChanged, &Picture::detailChanged})
        connect(this, changed, this, &Picture::Refresh);
    connect(&Stage::Instance(), &Stage::pixelScaleChanged, this, &Picture::Refresh);
}

void Picture::SetSprite(SpritePtr sprite)
{
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    _shown.reset();
    _awaited.reset();
    setImplicitSize(_sprite ? _sprite->Width() : 0, _sprite ? _sprite->Height() : 0);
    Refresh();
}

bool Picture::IsDecoded() const
{
    return _shown || (_awaited && _awaited->IsReady());
}

bool Picture::contains(const QPointF& point) const
{
    if (_alphaHitThreshold <= 0 || !_shown || _shown->image.get().isNull())
        return boundingRect().contains(point);
    const QImage& image = _shown->image.get();
    const QRectF rect = PaintedRect();
    // With the picture painted from x = 10 at 100 wide and decoded at 200 wide, x = 35 falls on
    // pixel 50. floor sends a point just left of the picture to -1, which valid() rejects;
    // truncation would give 0.
    const QPoint pixel(int(std::floor((point.x() - rect.x()) / rect.width() * image.width())),
        int(std::floor((point.y() - rect.y()) / rect.height() * image.height())));
    return image.valid(pixel) && image.pixelColor(pixel).alphaF() >= _alphaHitThreshold;
}

void Picture::itemChange(ItemChange change, const ItemChangeData& data)
{
    Graphic::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        Refresh();
}

void Picture::geometryChange(const QRectF& now, const QRectF& before)
{
    Graphic::geometryChange(now, before);
    if (now.size() != before.size())
        Refresh();
}

void Picture::Refresh()
{
    Q_EMIT paintedSizeChanged();
    update();
    // Sizes settle before the next frame is drawn; a hidden picture has no frame to wait for.
    polish();
    if (!isVisible() && (Preload() || _shown || _awaited)) {
        Clock::AtEndOfFrame([self = QPointer(this)] {
            if (self)
                self->RequestPixels();
        });
    }
}

void Picture::updatePolish()
{
    RequestPixels();
}

QRectF Picture::PaintedRect() const
{
    QRectF rect = boundingRect();
    if (_sprite && Mode() == Fit) {
        rect.setSize(QSizeF(_sprite->Size()).scaled(size(), Qt::KeepAspectRatio));
        rect.moveCenter(boundingRect().center());
    }
    return rect;
}

void Picture::RequestPixels()
{
    QSize pixels = (PaintedRect().size() * Stage::Instance().PixelScale() * Detail()).toSize();
    if (!_sprite || pixels.isEmpty() || !(isVisible() || Preload())) {
        _shown.reset();
        _awaited.reset();
        return;
    }
    pixels = pixels.boundedTo({MaxPictureSide, MaxPictureSide});
    QRectF part({}, _sprite->Size());
    if (Mode() == Crop) {
        // Keeps the largest centred part with the item's proportions: for a square item, a 400 by
        // 200 sprite gives the 200 by 200 from x = 100.
        const QPointF centre = part.center();
        part.setSize(size().scaled(part.size(), Qt::KeepAspectRatio));
        part.moveCenter(centre);
    }
    const QString key = QString("%1 %2x%3 ").arg(Mode()).arg(pixels.width()).arg(pixels.height()) + _sprite->Path();
    // One decoding at a time: a picture that is being resized asks again when this one is in.
    if (_awaited || (_shown && _shown->key == key))
        return;

    if (const DecodedPtr* cached = SharedPixels().object(key)) {
        _awaited = *cached;
    } else {
        const auto promise = std::make_shared<std::promise<QImage>>();
        _awaited = std::make_shared<DecodedPicture>(DecodedPicture{key, _sprite->Path(), promise->get_future(), {}});
        // Cached before it is decoded, so that a picture asking for the same meanwhile joins this
        // decoding.
        if (_sprite->IsShared())
            SharedPixels().insert(key, new DecodedPtr(_awaited), qsizetype(4) * pixels.width() * pixels.height());
        // The task holds the decoding weakly: once no picture and no cache entry holds it, the
        // work is skipped.
        const std::weak_ptr wanted(_awaited);
        Background::Run(
            [promise, wanted, sprite = _sprite, part, pixels] {
                QImage image;
                if (!wanted.expired())
                    Guarded([&] { image = sprite->Decode(part, pixels); });
                // Set even after an error or a skip, then with a null image: get() on an abandoned
                // promise would throw.
                promise->set_value(image);
            },
            [wanted] {
                const DecodedPtr decoded = wanted.lock();
                if (!decoded)
                    return;
                if (decoded->image.get().isNull())
                    Log::Warning(QString("Cannot decode the picture '%1'.").arg(decoded->path));
                for (const auto& picture : std::exchange(decoded->waiting, {})) {
                    if (picture && picture->_awaited == decoded) {
                        picture->TakePixels();
                        // RequestPixels turned new sizes away while this decoding was under way,
                        // so ask again with the present one.
                        picture->Refresh();
                    } else if (picture) {
                        picture->polish();
                    }
                }
            });
    }
    if (_awaited->IsReady()) {
        TakePixels();
        update();
    } else {
        _awaited->waiting.append(this);
    }
}

void Picture::TakePixels()
{
    _shown = std::exchange(_awaited, nullptr);
    _textureStale = true;
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // A picture that still has older pixels shows those stretched and does not hold up the frame.
    if (_awaited && !_shown && isVisible())
        WaitWithinFrame(*_awaited, window());
    if (_awaited && _awaited->IsReady())
        TakePixels();
    if (!_shown || _shown->image.get().isNull() || !isVisible()) {
        delete node;
        return nullptr;
    }
    auto* image = static_cast<QSGImageNode*>(node);
    if (!image) {
        image = window()->createImageNode();
        image->setOwnsTexture(true);
        image->setFiltering(QSGTexture::Linear);
    }
    // exchange stands first so that the flag is cleared for a new node as well; otherwise the next
    // repaint would make the texture again.
    if (std::exchange(_textureStale, false) || !node)
        image->setTexture(window()->createTextureFromImage(Tinted(_shown->image.get(), Color())));
    PlaceImageNode(*image, PaintedRect());
    return image;
}

void PlaceImageNode(QSGImageNode& node, const QRectF& rect)
{
    const QSizeF pixels = node.texture()->textureSize();
    const double scale = Stage::Instance().PixelScale();
    const QSizeF error = rect.size() * scale - pixels;
    // Rounding to whole pixels leaves an error below one: 33.3 units at scale 1.5 are 49.95
    // pixels, decoded as 50. The node then takes 50 / 1.5 units, so the texture is not resampled
    // to another size. The node needs its texture before this is called.
    const bool exact = std::abs(error.width()) < 1 && std::abs(error.height()) < 1;
    node.setSourceRect(QRectF({}, pixels));
    node.setRect(QRectF(rect.topLeft(), exact ? pixels / scale : rect.size()));
}
