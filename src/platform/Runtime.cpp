#include "platform/Runtime.h"

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Background.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"
#include "platform/Transfer.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <clocale>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

bool HasGpuDevice()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    return QFile::exists("/dev/dri") || QFile::exists("/dev/nvidiactl") || QFile::exists("/dev/dxg");
#else
    return true;
#endif
}

// Whether OpenGL is worth asking for, before the application object exists. Without a GPU the shared context would
// load an OpenGL driver that runs on the processor, which adds a tenth of a second to every start.
bool MayUseOpenGl()
{
    const QString wanted = qEnvironmentVariable("ZOR_RENDERER");
    return wanted.isEmpty() ? HasGpuDevice() : wanted == "opengl";
}

// OpenGL emulated on the processor costs several times what Qt's own software renderer does.
bool HasRealGpu()
{
    if (!HasGpuDevice())
        return false;
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return false;
    const QString renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    return !renderer.contains(QRegularExpression("llvmpipe|softpipe|swrast|SwiftShader|GDI Generic|Basic Render"));
}

bool UseOpenGl()
{
    const QString wanted = qEnvironmentVariable("ZOR_RENDERER");
    return wanted.isEmpty() ? HasRealGpu() : wanted == "opengl";
}

} // namespace

Runtime::Runtime(int& argc, char** argv, Mode mode)
{
#if defined(__GLIBC__)
    // Pictures and sounds are decoded on other threads. With an arena of its own for each thread, the memory that they
    // free is seldom given back, and the app grew by half over thirty lessons; with one arena it stays level.
    mallopt(M_ARENA_MAX, 1);
#endif
    qSetMessagePattern("%{if-category}%{category}: %{endif}%{message}");
    // The other render loops bring an animation clock of their own.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    if (MayUseOpenGl())
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("zor");
    _application = std::make_unique<QGuiApplication>(argc, argv);
    // Ties the window to the installed zor.desktop, for its name and icon.
    QGuiApplication::setDesktopFileName("zor");
    // The video library refuses to run under a locale whose decimal sign is a comma.
    std::setlocale(LC_NUMERIC, "C");

    const bool openGl = UseOpenGl();
    QQuickWindow::setGraphicsApi(openGl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    Clock::Start(mode == Mode::Stepped);
    _stage = std::make_unique<Stage>();
    if (openGl) {
        // Smooths the edges of shapes.
        QSurfaceFormat format = _stage->requestedFormat();
        format.setSamples(4);
        _stage->setFormat(format);
    }
}

Runtime::~Runtime()
{
    Scenes::UnloadAll();
    Background::Finish();
    Assets::Shutdown();
    Transfer::CloseConnections();
    Audio::Shutdown();
}
