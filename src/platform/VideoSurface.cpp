/*
 * Gives the video library a place to draw and hands the result to the scene as a texture. Create
 * tries OpenGL when asked and falls back to memory, taking a null _context as the sign that setup
 * failed. From then on the library's callback reports through _onFrame, HasNewFrame tells whether
 * there is a picture to draw, Draw renders it at the given size and Texture wraps the last result.
 */
#include "platform/VideoSurface.h"

#include "platform/Mpv.h"

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGTexture>

#include <mpv/render_gl.h>

namespace {

class SoftwareSurface : public VideoSurface
{
public:
    explicit SoftwareSurface(mpv_handle* mpv)
    {
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)}, {}};
        Mpv().RenderContextCreate(&_context, mpv, parameters);
    }

    // Freed here and not in the base, so that the context is gone before the _onFrame its callback
    // uses.
    ~SoftwareSurface() override { Mpv().RenderContextFree(_context); }

    void Draw(QSize pixels) override
    {
        // The scene still holds the picture before; drawing into it would make Qt copy it first.
        std::swap(_image, _spare);
        // Image data is shared between copies, so a picture still held elsewhere is not detached
        // and is replaced instead of overwritten.
        if (_image.size() != pixels || !_image.isDetached())
            _image = AlignedImage(pixels);
        int size[] = {pixels.width(), pixels.height()};
        auto stride = size_t(_image.bytesPerLine());
        int block = 0;
        // The bgr0 bytes match Format_RGB32 on little-endian machines. A block of 0 keeps the call
        // from waiting until the picture is due.
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
            {MPV_RENDER_PARAM_SW_FORMAT, const_cast<char*>("bgr0")}, {MPV_RENDER_PARAM_SW_STRIDE, &stride},
            {MPV_RENDER_PARAM_SW_POINTER, _image.bits()}, {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block}, {}};
        Mpv().RenderContextRender(_context, parameters);
    }

    QSGTexture* Texture(QQuickWindow& window) const override { return window.createTextureFromImage(_image); }

private:
    // The library's fast conversions need rows that start on 64 bytes.
    static QImage AlignedImage(QSize pixels)
    {
        constexpr size_t Alignment = 64;
        // Rounds a row up to a multiple of 64 bytes: a width of 100 needs 400 and gets 448, while
        // 1920 needs 7680 and keeps it.
        const size_t stride = (size_t(pixels.width()) * 4 + Alignment - 1) / Alignment * Alignment;
        void* memory = qMallocAligned(stride * pixels.height(), Alignment);
        std::memset(memory, 0, stride * pixels.height());
        // The image does not copy the memory; qFreeAligned releases it when the last copy of the
        // image goes.
        return {static_cast<uchar*>(memory), pixels.width(), pixels.height(), qsizetype(stride), QImage::Format_RGB32,
            qFreeAligned, memory};
    }

    QImage _image;
    QImage _spare;
};

// Draws in a context of its own that shares textures with the window's, so it never disturbs the scene's state.
class OpenGlSurface : public VideoSurface
{
public:
    explicit OpenGlSurface(mpv_handle* mpv)
    {
        _offscreen.create();
        _gl.setShareContext(QOpenGLContext::globalShareContext());
        if (!_gl.create() || !_gl.makeCurrent(&_offscreen))
            return;
        mpv_opengl_init_params functions{};
        functions.get_proc_address_ctx = &_gl;
        functions.get_proc_address = [](void* gl, const char* name) {
            return reinterpret_cast<void*>(static_cast<QOpenGLContext*>(gl)->getProcAddress(name));
        };
        mpv_render_param parameters[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &functions}, {}};
        Mpv().RenderContextCreate(&_context, mpv, parameters);
    }

    ~OpenGlSurface() override
    {
        // Both the render context and the framebuffer hold GL objects, so they must go while this
        // context is current; left to the member's destructor, _target would go after doneCurrent.
        _gl.makeCurrent(&_offscreen);
        Mpv().RenderContextFree(_context);
        _target.reset();
        _gl.doneCurrent();
    }

    bool HasNewFrame() override { return _gl.makeCurrent(&_offscreen) && VideoSurface::HasNewFrame(); }

    void Draw(QSize pixels) override
    {
        if (!_gl.makeCurrent(&_offscreen))
            return;
        if (!_target || _target->size() != pixels)
            _target = std::make_unique<QOpenGLFramebufferObject>(pixels);
        mpv_opengl_fbo target{int(_target->handle()), pixels.width(), pixels.height(), 0};
        int block = 0;
        mpv_render_param parameters[]
            = {{MPV_RENDER_PARAM_OPENGL_FBO, &target}, {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block}, {}};
        Mpv().RenderContextRender(_context, parameters);
        // The window's context samples this texture, so the drawing must be complete before Draw
        // returns.
        _gl.functions()->glFinish();
    }

    QSGTexture* Texture(QQuickWindow& window) const override
    {
        return _target ? QNativeInterface::QSGOpenGLTexture::fromNative(_target->texture(), &window, _target->size())
                       : nullptr;
    }

private:
    QOffscreenSurface _offscreen;
    QOpenGLContext _gl;
    std::unique_ptr<QOpenGLFramebufferObject> _target;
};

} // namespace

std::unique_ptr<VideoSurface> VideoSurface::Create(mpv_handle* mpv, bool openGl, std::function<void()> onFrame)
{
    std::unique_ptr<VideoSurface> surface;
    if (openGl)
        surface = std::make_unique<OpenGlSurface>(mpv);
    if (!surface || !surface->_context)
        surface = std::make_unique<SoftwareSurface>(mpv);
    if (!surface->_context)
        return nullptr;
    // Set before the callback is registered, since the library may call it at once from another
    // thread.
    surface->_onFrame = std::move(onFrame);
    Mpv().RenderContextSetUpdateCallback(
        surface->_context, [](void* self) { static_cast<VideoSurface*>(self)->_onFrame(); }, surface.get());
    return surface;
}

bool VideoSurface::HasNewFrame()
{
    return Mpv().RenderContextUpdate(_context) & MPV_RENDER_UPDATE_FRAME;
}
