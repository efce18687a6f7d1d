// A picture file (PNG, JPEG or one of our SVGs), or a region of one. It knows its size at once and holds no pixels:
// a Picture has it decoded when it is about to show, no larger than it is drawn.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <memory>

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite
{
public:
    // None when the file is not a PNG or JPEG picture, whatever its name says. `border` pixels are cut off each side.
    static SpritePtr FromFile(const QString& path, int border = 0);
    // One of the app's own pictures: it may be an SVG, and what is decoded of it is kept for the next use.
    static SpritePtr FromCatalogueFile(const QString& path);

    QSize Size() const { return _region.size(); }
    int Width() const { return _region.width(); }
    int Height() const { return _region.height(); }
    const QString& Path() const { return _path; }
    bool IsShared() const { return _shared; }
    bool IsVector() const { return _vector; }

    // Draws `part` of the sprite (in its own pixels) into an image of `pixels`. Null when the file is damaged.
    // Safe on any thread.
    QImage Decode(const QRectF& part, QSize pixels) const;

private:
    QString _path;
    QRect _region;
    bool _vector = false;
    bool _shared = false;
};
