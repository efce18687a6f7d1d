// Where the video library draws its pictures: an OpenGL texture on a real GPU, an image in memory elsewhere.
#pragma once

#include <QSize>

#include <functional>
#include <memory>

struct mpv_handle;
struct mpv_render_context;
class QQuickWindow;
class QSGTexture;

class VideoSurface
{
public:
    // `onFrame` is called from any thread when there may be a new picture. None when drawing cannot be set up.
    static std::unique_ptr<VideoSurface> Create(mpv_handle* mpv, bool openGl, std::function<void()> onFrame);
    virtual ~VideoSurface() = default;

    virtual bool HasNewFrame();
    virtual void Draw(QSize pixels) = 0;
    // The last picture drawn. The caller owns the texture.
    virtual QSGTexture* Texture(QQuickWindow& window) const = 0;

protected:
    mpv_render_context* _context = nullptr;

private:
    std::function<void()> _onFrame;
};
