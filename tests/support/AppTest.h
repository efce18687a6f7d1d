// The fixture of every test that needs the app: the real thing offscreen, with a temporary data folder, the demo
// server, a stepped clock, seeded random numbers and real input events. No scene is loaded at the start.
// A warning from Qt or QML fails the test, and so does an error that nothing handled.
#pragma once

#include "app/Application.h"
#include "demo/DemoServer.h"
#include "platform/SceneObject.h"
#include "support/TestDevice.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QColor& color, std::ostream* out);

// A path in the source tree.
QString SourcePath(const QString& relative);
// Each makes the folders it needs.
void WriteFile(const QString& path, const QByteArray& content);
void WritePicture(const QString& path, QSize size = {160, 90}, const QColor& color = Qt::red);
// Names and contents, stored without compression. A name that ends in "/" is a folder.
using ZipEntries = std::vector<std::pair<QString, QByteArray>>;
void WriteZip(const QString& path, const ZipEntries& entries);
QByteArray ReadFile(const QString& path);

class AppTest : public testing::Test
{
protected:
    AppTest();
    ~AppTest() override;

    // Ends the app and starts it again on the same data folder, with `settings` as they are now.
    void RestartApp();
    void LoadScene(const QString& name);
    // Puts a layout on screen, given as QML without imports. It goes at the next scene load.
    template <class T = SceneObject>
    T* Show(const QByteArray& qml)
    {
        return qobject_cast<T*>(ShowItem(qml));
    }
    QString TempPath(const QString& relative) const { return _home.filePath(relative); }

    // What the start-up and the sign-in do, without their screens or any request. Each does the ones above it when
    // they are still to do.
    static void OpenDatabase();
    // Fills the seven reference tables and the lessons from the demo data.
    void SyncReferenceData();
    // The user is stored and current, has a valid token, and is online.
    void SignInAs(const Demo::DemoAccount& account);

    // Time. Decoding and asset loads take none of it; the network and videos run in real time.
    static void Settle();
    static void Advance(std::chrono::duration<double> time);
    // Waits in real time, with the app's clock standing still. False after `patience`.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience = 30s);
    // The same with the app's clock running fast, for flows of both waits and requests.
    [[nodiscard]] static bool PlayUntil(const std::function<bool()>& condition, std::chrono::seconds patience = 30s);
    // Runs a routine to its end on the persistent object, as PlayUntil does.
    static void RunRoutine(Routine routine);

    // A name is an objectName, a component's field ("wrongLabel"), or a shown text or accessible name. What is on
    // screen comes before what is not, and what lies on top before what is below.
    static QQuickItem* FindItem(const QString& name);
    template <class T>
    static T* Find(const QString& name)
    {
        return qobject_cast<T*>(FindItem(name));
    }
    // The first T anywhere.
    template <class T>
    static T* Find()
    {
        return FindIn<T>(Root());
    }
    static QQuickItem* Root();
    // Active in the hierarchy, whatever its opacity and place.
    static bool IsShown(const QString& name);
    // Also not transparent, and at least partly within the canvas.
    static bool IsInSight(const QQuickItem* item);
    static QString TextOf(const QString& name);
    // In the window's pixels.
    static QPoint CentreOf(const QQuickItem* item);
    static QRectF SceneRect(const QQuickItem* item);

    // Each sends real events at the control's place, so a blocker or a missing binding swallows them.
    static void Tap(const QString& name);
    static void Tap(const QQuickItem* item);
    static void Click(QPoint position);
    static void Hover(QPoint position);
    static void Touch(QPoint position) { Swipe(position, position); }
    static void Swipe(QPoint from, QPoint to);
    static void Drag(QPoint from, QPoint to);
    // Turns a mouse wheel over the place by whole notches, one right after the other as a quick turn sends them.
    // Positive turns it away from the user, which scrolls up.
    static void Wheel(QPoint position, int notches);
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static void KeyDown(Qt::Key key);
    static void KeyUp(Qt::Key key);
    // Into the focused field, as an input method commits it.
    static void Type(const QString& text);

    // The window is 1280 x 720 at the start.
    static void Resize(int width, int height);
    static QImage Grab();
    // Saves <name>-1920.png and <name>-1024.png, or one for each width asked for, in the folder named by
    // ZOR_SCREENSHOTS, when that is set.
    static void Screenshot(const QString& name, const QList<QSize>& sizes = {{1920, 1080}, {1024, 768}});

    // The catalogue keys ("sounds/tap") or, for other files, the file names of the sounds playing now.
    static QStringList PlayingSounds();
    // How many log lines of this test hold the text.
    static int Logged(const QString& text);
    // Lets warnings and unhandled errors that hold the text pass.
    static void AllowWarning(const QString& text);

    Demo::DemoServer server;
    TestDevice device;
    MemoryCredentials credentials;
    AppSettings settings;

private:
    static QQuickItem* ShowItem(const QByteArray& qml);

    QTemporaryDir _home;
    std::optional<Application> _application;
};
