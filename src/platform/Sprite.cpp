#include "platform/Sprite.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace {

// Opens the file by its content, and only as one of the two formats that lessons may hold.
class BitmapReader
{
public:
    explicit BitmapReader(const QString& path)
        : _file(path)
    {
        if (!_file.open(QIODevice::ReadOnly))
            return;
        reader.setDevice(&_file);
        reader.setFormat(_file.peek(4) == "\x89PNG" ? "png" : "jpeg");
        reader.setAutoDetectImageFormat(false);
        // Photos from a phone are stored sideways, with a note of how to turn them.
        reader.setAutoTransform(true);
    }

    QSize UprightSize() const
    {
        if (!reader.device() || !reader.canRead())
            return {};
        return IsSideways() ? reader.size().transposed() : reader.size();
    }

    bool IsSideways() const { return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90); }

private:
    QFile _file;

public:
    QImageReader reader;
};

// Reads only as far as the root element, where parsing the whole drawing would take milliseconds.
QSize VectorSize(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement())
        return {};
    const QStringList box = xml.attributes().value("viewBox").toString().simplified().split(' ');
    return box.size() == 4 ? QSizeF(box[2].toDouble(), box[3].toDouble()).toSize() : QSize();
}

QImage DecodeVector(const QString& path, QSize size, const QRectF& part, QSize pixels)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(pixels.width() / part.width(), pixels.height() / part.height());
    painter.translate(-part.topLeft());
    svg.render(&painter, QRectF({}, size));
    return image;
}

QImage DecodeBitmap(const QString& path, QRectF part, QSize pixels)
{
    BitmapReader file(path);
    const QSize whole = file.UprightSize();
    if (whole.isEmpty())
        return {};
    // A JPEG decodes at a half, a quarter or an eighth of its size for that much less work and memory.
    int divisor = 1;
    while (file.reader.format() == "jpeg" && divisor < 8 && part.width() / divisor >= 2 * pixels.width()
        && part.height() / divisor >= 2 * pixels.height())
        divisor *= 2;
    if (divisor > 1) {
        file.reader.setScaledSize(file.reader.size() / divisor);
        part = QRectF(part.topLeft() / divisor, part.size() / divisor);
    }
    QImage image = file.reader.read();
    if (image.isNull())
        return {};
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const QRect kept = part.toAlignedRect() & image.rect();
    if (kept.isEmpty())
        return {};
    if (kept != image.rect())
        image = image.copy(kept);
    return image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An opaque picture is copied where a translucent one is blended, and hides what is behind it from the renderer.
bool IsOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb pixel) { return qAlpha(pixel) != 255; }))
            return false;
    }
    return true;
}

} // namespace

SpritePtr Sprite::FromFile(const QString& path, int border)
{
    const QRect whole({}, BitmapReader(path).UprightSize());
    if (whole.isEmpty())
        return nullptr;
    auto sprite = std::make_shared<Sprite>();
    const QRect inner = whole.adjusted(border, border, -border, -border);
    sprite->_path = path;
    sprite->_region = inner.isEmpty() ? whole : inner;
    return sprite;
}

SpritePtr Sprite::FromCatalogueFile(const QString& path)
{
    auto sprite = std::make_shared<Sprite>();
    sprite->_path = path;
    sprite->_shared = true;
    sprite->_vector = path.endsWith(".svg");
    sprite->_region = QRect({}, sprite->_vector ? VectorSize(path) : BitmapReader(path).UprightSize());
    return sprite->_region.isEmpty() ? nullptr : sprite;
}

QImage Sprite::Decode(const QRectF& part, QSize pixels) const
{
    QImage image = _vector ? DecodeVector(_path, Size(), part, pixels)
                           : DecodeBitmap(_path, part.translated(_region.topLeft()), pixels);
    if (image.format() == QImage::Format_ARGB32_Premultiplied && IsOpaque(image))
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}
