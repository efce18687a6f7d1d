// The empty Qt Quick window that the app's start is compared with, drawn as the app's window is and linked with Qt
// Quick alone. It runs until it is ended; the render loop's log tells when its first frame is out, as it does for the
// app.
#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QGuiApplication application(argc, argv);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QQuickWindow window;
    window.resize(1280, 720);
    window.showFullScreen();
    return QGuiApplication::exec();
}
