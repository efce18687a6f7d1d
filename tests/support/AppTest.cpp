/*
 * Runs the whole app inside a test and plays its user. The constructor puts the test's device,
 * credentials, log handler and server in place before the app starts; the destructor ends the app,
 * takes them away again and turns recorded trouble into failures. Everything rests on Settle,
 * which alternates steps of the clock with Qt's events until no background work is left. The
 * waiting helpers repeat it, and the input helpers send events to the window and settle
 * afterwards, so a test can read the result at once. Items are found by searching the whole item
 * tree for a name.
 */
#include "support/AppTest.h"

#include "platform/Assets.h"
#include "platform/Background.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QTest>
#include <QWheelEvent>

#include <mutex>
#include <thread>

namespace {

// A log line with trouble set fails the test at its end, unless an allowed text occurs in it.
struct LogLine
{
    QString text;
    bool trouble;
};

// Qt calls the log handler on whichever thread logs, so logLines is shared with background work
// while the handler is installed.
std::mutex logMutex;
QList<LogLine> logLines;
QStringList allowedWarnings;

void RecordLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString line = qFormatLogMessage(type, context, message);
    const bool ours = QByteArrayView(context.category).startsWith("zor.");
    // The app's own categories may warn freely, and only their unhandled errors count. From other
    // categories, everything above debug and info counts.
    const bool trouble = ours ? message.startsWith("Unhandled error") : type != QtDebugMsg && type != QtInfoMsg;
    // Qt ends the process after a fatal message, so the destructor would never get to report it.
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("ZOR_TEST_LOG"))
        std::cerr << line.toStdString() << '\n';
    const std::lock_guard lock(logMutex);
    logLines.append({line, trouble});
}

Stage* Window()
{
    return &Stage::Instance();
}

// Positioners and pictures lay themselves out only when a frame is drawn.
void DrawFrame()
{
    // Sent straight to the window, so the frame is drawn before this returns and not at some later
    // turn of the event loop.
    QEvent frame(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(Window(), &frame);
}

bool IsLoading()
{
    return Background::IsBusy() || Assets::IsBusy();
}

QString ShownText(QQuickItem* item)
{
    return item->property("text").toString();
}

// QML's attached Accessible object is a direct child of its item. Its class is private to Qt, so
// it is recognised by class name. An item without one gives an empty string.
QString AccessibleName(QQuickItem* item)
{
    const auto attached = item->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
    const auto found
        = std::ranges::find_if(attached, [](QObject* o) { return o->inherits("QQuickAccessibleAttached"); });
    return found == attached.end() ? QString() : (*found)->property("name").toString();
}

QPointingDevice* TouchScreen()
{
    // Made once and kept, so the press, moves and release of a stroke come from the same device.
    static QPointingDevice* screen = QTest::createTouchDevice();
    return screen;
}

constexpr int StrokeSteps = 6;

} // namespace

// Google Test finds these printers by argument-dependent lookup, so they have to be in the global
// namespace, where Qt's types are.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    PrintTo(QString::fromUtf8(bytes.left(200)), out);
}

void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QColor& color, std::ostream* out)
{
    PrintTo(color.name(QColor::HexArgb), out);
}

void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size()) << path.toStdString();
}

void WritePicture(const QString& path, QSize size, const QColor& color)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    ASSERT_TRUE(image.save(path)) << path.toStdString();
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

AppTest::AppTest()
    : server(SourcePath("demo/data"))
{
    logLines.clear();
    allowedWarnings.clear();
    // Installed before the server and the app start, so that trouble during the start counts as
    // well.
    qInstallMessageHandler(RecordLog);
    device.home = _home.path();
    Device::Replace(&device);
    ReplaceCredentials(&credentials);
    Random::Seed(1);
    // The settings are read from the file that the running server writes here, so this order is
    // fixed.
    EXPECT_TRUE(server.Start() && server.WriteConfig(TempPath("zor.conf")));
    settings = AppSettings::Read(TempPath("zor.conf"));
    Resize(1280, 720);
    RestartApp();
}

AppTest::~AppTest()
{
    // The app ends first, while the device and the credentials it ran with are still in place.
    _application.reset();
    // Moves the pointer off the window, so that nothing in the next test starts out hovered.
    Hover({-1, -1});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Device::Replace(nullptr);
    ReplaceCredentials(nullptr);
    // From here no thread can add lines, so the loop below reads them without the lock.
    qInstallMessageHandler(nullptr);
    for (const LogLine& line : std::as_const(logLines)) {
        const auto allows = [&](const QString& allowed) { return line.text.contains(allowed); };
        if (line.trouble && std::ranges::none_of(allowedWarnings, allows))
            ADD_FAILURE() << line.text.toStdString();
    }
}

void AppTest::RestartApp()
{
    _application.reset();
    _application.emplace(settings);
    Settle();
}

void AppTest::LoadScene(const QString& name)
{
    Scenes::Load(name);
    Settle();
}

QQuickItem* AppTest::ShowItem(const QByteArray& qml)
{
    QQmlComponent layout(&Window()->Engine());
    const QByteArray imports = "import QtQuick; import Zor.Platform; import Zor.Ui; import Zor.Services; ";
    // The imports share the first line with the layout, so line numbers in QML errors match the
    // text given by the test.
    layout.setData(imports + qml, QUrl("qrc:/TestLayout.qml"));
    QQuickItem* item = InstantiateItem(&layout, &Scenes::Root());
    Settle();
    return item;
}

// Waits for background work and asset loads only. A request still on its way does not hold it up,
// which is what WaitUntil is for.
void AppTest::Settle()
{
    const QDeadlineTimer patience(60s);
    for (;;) {
        // No time passes, but what is already due gets its step.
        Clock::Advance(0s);
        QCoreApplication::processEvents();
        // processEvents leaves objects given to deleteLater alone here, so they are deleted
        // explicitly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Steps once more, so that what the events have just brought is taken up before the check
        // for loading.
        Clock::Advance(0s);
        if (!IsLoading())
            return;
        ASSERT_FALSE(patience.hasExpired()) << "Background work never ended";
        std::this_thread::sleep_for(200us);
    }
}

void AppTest::Advance(std::chrono::duration<double> time)
{
    Settle();
    // Goes in steps of at most 50 ms: 0.12 s runs as 50, 50 and 20 ms. Loads that start on the way
    // are finished between steps, so they take up none of the time.
    for (Clock::Time left = Clock::FromSeconds(time.count()); left > 0s; left -= 50ms) {
        Clock::Advance(std::min<Clock::Time>(left, 50ms));
        if (IsLoading())
            Settle();
    }
    Settle();
}

bool AppTest::WaitUntil(const std::function<bool()>& condition, std::chrono::seconds patience)
{
    const QDeadlineTimer deadline(patience);
    // The condition is checked before the deadline, so a result that comes with the last settling
    // still counts.
    for (Settle(); !condition(); Settle()) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

bool AppTest::PlayUntil(const std::function<bool()>& condition, std::chrono::seconds patience)
{
    return WaitUntil(
        [&] {
            // Checked before the clock moves, so the clock stands still from the moment the
            // condition holds. The patience is real time, however much app time passes.
            if (condition())
                return true;
            Clock::Advance(50ms);
            return false;
        },
        patience);
}

void AppTest::RunRoutine(Routine routine)
{
    const Task task = Scenes::Persistent().StartRoutine(std::move(routine));
    EXPECT_TRUE(PlayUntil([&] { return !task.IsRunning(); })) << "The routine never ended";
    // Keeps a routine that has outlasted the patience from running on into the rest of the test.
    task.Stop();
}

QQuickItem* AppTest::Root()
{
    return Window()->contentItem();
}

QQuickItem* AppTest::FindItem(const QString& name)
{
    const QByteArray field = name.toUtf8();
    QQuickItem* best = nullptr;
    int bestRank = -1;
    const auto offer = [&](QQuickItem* item, const QQuickItem* owner) {
        // Ranks from 0 to 3. A visible item off the canvas gets 1 + 1 + 0 = 2 and loses to one in
        // sight with 3. On a tie the later item wins, and hidden items are returned when there is
        // nothing better.
        const int rank = int(owner->isVisible()) + int(item->isVisible()) + int(IsInSight(item));
        if (rank >= bestRank) {
            best = item;
            bestRank = rank;
        }
    };
    for (QQuickItem* item : FindAllIn<QQuickItem>(Root())) {
        if (item->objectName() == name || ShownText(item) == name || AccessibleName(item) == name)
            offer(item, item);
        // For a component's field the component is the owner, so a label held by a hidden
        // component ranks below one held by a visible component.
        if (auto* held = qobject_cast<SceneObject*>(item) ? item->property(field).value<QQuickItem*>() : nullptr)
            offer(held, item);
    }
    return best;
}

bool AppTest::IsShown(const QString& name)
{
    const QQuickItem* item = FindItem(name);
    return item && item->isVisible();
}

bool AppTest::IsInSight(const QQuickItem* item)
{
    if (!item || !item->isVisible())
        return false;
    // opacity() gives only the item's own value, but an item fades with its parents, so the whole
    // chain is checked.
    for (const QQuickItem* above = item; above; above = above->parentItem()) {
        if (above->opacity() < 0.01)
            return false;
    }
    const QQuickItem* canvas = Window()->SceneLayer();
    return item->mapRectToItem(canvas, item->boundingRect()).intersects(canvas->boundingRect());
}

QString AppTest::TextOf(const QString& name)
{
    QQuickItem* item = FindItem(name);
    EXPECT_TRUE(item) << "Nothing is called " << name.toStdString();
    return item ? ShownText(item) : QString();
}

QPoint AppTest::CentreOf(const QQuickItem* item)
{
    DrawFrame();
    return item->mapToScene({item->width() / 2, item->height() / 2}).toPoint();
}

QRectF AppTest::SceneRect(const QQuickItem* item)
{
    DrawFrame();
    return item->mapRectToScene(item->boundingRect());
}

void AppTest::Tap(const QString& name)
{
    // Lets items that are still loading arrive before the name is looked up.
    Settle();
    const QQuickItem* item = FindItem(name);
    ASSERT_TRUE(item && item->isVisible()) << "Nothing on screen is called " << name.toStdString();
    Tap(item);
}

void AppTest::Tap(const QQuickItem* item)
{
    ASSERT_TRUE(item);
    Click(CentreOf(item));
}

void AppTest::Click(QPoint position)
{
    QTest::mouseClick(Window(), Qt::LeftButton, {}, position);
    Settle();
}

void AppTest::Hover(QPoint position)
{
    QTest::mouseMove(Window(), position);
    Settle();
}

void AppTest::Swipe(QPoint from, QPoint to)
{
    QTest::touchEvent(Window(), TouchScreen()).press(0, from);
    // Equal points skip the moves, which makes a plain touch. From x = 0 to 100 the finger passes
    // 17, 33, 50, 67, 83 and 100.
    for (int step = 1; from != to && step <= StrokeSteps; ++step) {
        QTest::touchEvent(Window(), TouchScreen()).move(0, from + (to - from) * step / StrokeSteps);
        // Qt holds a finger's move back until the next frame.
        DrawFrame();
    }
    QTest::touchEvent(Window(), TouchScreen()).release(0, to);
    Settle();
}

void AppTest::Drag(QPoint from, QPoint to)
{
    QTest::mousePress(Window(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= StrokeSteps; ++step)
        QTest::mouseMove(Window(), from + (to - from) * step / StrokeSteps);
    QTest::mouseRelease(Window(), Qt::LeftButton, {}, to);
    Settle();
}

void AppTest::Wheel(QPoint position, int notches)
{
    Hover(position);
    const QPoint global = Window()->mapToGlobal(position);
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        QWheelEvent notch(position, global, {},
            {0, notches > 0 ? QWheelEvent::DefaultDeltasPerStep : -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, {},
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(Window(), &notch);
        Settle();
    }
}

void AppTest::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyPress(Window(), key, modifiers);
    // The app gets a step with the key held down before the release arrives.
    Settle();
    QTest::keyRelease(Window(), key, modifiers);
    Settle();
}

void AppTest::KeyDown(Qt::Key key)
{
    QTest::keyPress(Window(), key);
    Settle();
}

void AppTest::KeyUp(Qt::Key key)
{
    QTest::keyRelease(Window(), key);
    Settle();
}

void AppTest::Type(const QString& text)
{
    QInputMethodEvent commit;
    commit.setCommitString(text);
    // Goes to the object in focus, so a field has to be focused first.
    QCoreApplication::sendEvent(Window()->focusObject(), &commit);
    Settle();
}

void AppTest::Resize(int width, int height)
{
    Window()->resize(width, height);
    Window()->show();
    Window()->requestActivate();
    // The window system reports size and activation later as events, so both are awaited.
    EXPECT_TRUE(WaitUntil([&] { return Window()->isActive() && Root()->size() == QSizeF(width, height); }));
}

QImage AppTest::Grab()
{
    DrawFrame();
    // Waits for any loading the frame has started, so that the picture shows the result.
    Settle();
    return Window()->grabWindow();
}

void AppTest::Screenshot(const QString& name, const QList<QSize>& sizes)
{
    const QString folder = qEnvironmentVariable("ZOR_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QSize before = Window()->size();
    for (const QSize size : sizes) {
        Resize(size.width(), size.height());
        // The file name holds only the width, so two sizes of equal width would overwrite each
        // other.
        EXPECT_TRUE(Grab().save(QString("%1/%2-%3.png").arg(folder, name).arg(size.width()), nullptr, 80));
    }
    Resize(before.width(), before.height());
}

QStringList AppTest::PlayingSounds()
{
    QStringList names;
    for (const AudioSource* source : Audio::PlayingSources()) {
        const QString path = source->Clip()->Path();
        // A path ending in "/share/zor/media/sounds/tap.ogg" gives "sounds/tap". Without that
        // folder in the path the key is empty, and the file name is used with its extension.
        const QString key = path.section("/share/zor/media/", 1);
        names << (key.isEmpty() ? QFileInfo(path).fileName() : key.section('.', 0, -2));
    }
    return names;
}

int AppTest::Logged(const QString& text)
{
    const std::lock_guard lock(logMutex);
    return int(std::ranges::count_if(logLines, [&](const LogLine& line) { return line.text.contains(text); }));
}

void AppTest::AllowWarning(const QString& text)
{
    // Looked at only when the test ends, so the call may also come after the warning.
    allowedWarnings << text;
}
