/*
 * Answers questions about the system and passes the app's requests to it, through virtual methods
 * that a replacement can override. PersistentDataPath goes through Current(), so it follows the
 * replacement too. VerifySignature is the longest path: it starts the system's check, books a
 * deadline on the Clock, and lets whichever comes first give the single answer. StartProcess and
 * StartSignatureCheck choose by Identity() at run time, so a replaced identity steers them, while
 * KeepScreenAwake is settled at build time.
 */
#include "platform/Device.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Stage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QUrl>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#include <QDBusConnection>
#include <QDBusMessage>
#endif

namespace {

// Not owned, so it must outlive its use here.
Device* replacedDevice = nullptr;

} // namespace

Device& Device::Current()
{
    static Device real;
    return replacedDevice ? *replacedDevice : real;
}

void Device::Replace(Device* device)
{
    replacedDevice = device;
}

QString Device::PersistentDataPath()
{
    const QString path = Current().DataLocation();
    QDir().mkpath(path);
    // Set on each call, so a folder made earlier with wider rights is narrowed too. The owner
    // needs the execute right to enter a folder.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString Device::DataLocation() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

Platform Device::Identity() const
{
#if defined(Q_OS_ANDROID)
    return Platform::Android;
#elif defined(Q_OS_IOS)
    return Platform::IOS;
#elif defined(Q_OS_MACOS)
    return Platform::MacOS;
#elif defined(Q_OS_WIN)
    return Platform::Windows;
#else
    // Any system not named above counts as Linux.
    return Platform::Linux;
#endif
}

QString Device::DataPath() const
{
    return QCoreApplication::applicationDirPath();
}

QString Device::StreamingAssetsPath() const
{
    // An app in /opt/zor/bin gets /opt/zor/share/zor.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zor");
}

QString Device::DocumentsPath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString Device::PackageFilePath(const QString& address) const
{
    return "assets:/" + address.section("!/assets/", 1);
}

void Device::OpenUrl(const QString& url)
{
    if (!QDesktopServices::openUrl(QUrl(url)))
        Log::Warning(QString("Cannot open '%1'.").arg(url));
}

bool Device::StartProcess(const QString& program, const QStringList& arguments)
{
    // On Windows only the shell can start a package, or an installer that asks for an administrator's rights.
    if (Identity() == Platform::Windows && arguments.isEmpty())
        return QDesktopServices::openUrl(QUrl::fromLocalFile(program));
    // Detached, so the program outlives the app. True says that it started, not that it succeeded.
    return QProcess::startDetached(program, arguments);
}

void Device::VerifySignature(const QString& path, std::function<void(bool)> onChecked)
{
    // Answered once: by the system, or as failed when it has not answered in time.
    struct Check
    {
        std::function<void(bool)> onChecked;
        std::optional<Clock::Alarm> deadline{};
    };
    // Shared, because the answer and the deadline both need it after this call has returned.
    const auto check = std::make_shared<Check>(Check{std::move(onChecked)});
    const auto answer = [check](bool valid) {
        // There is no deadline yet when the check answers before StartSignatureCheck returns.
        if (check->deadline)
            Clock::Cancel(*check->deadline);
        // Emptied before it is called, so a second answer finds nothing to call.
        if (const auto onChecked = std::exchange(check->onChecked, {}))
            Guarded([&] { onChecked(valid); });
    };
    std::function<void()> end = StartSignatureCheck(path, answer);
    // Already answered, as happens where the system has no check; a deadline would only log a
    // false warning later.
    if (!check->onChecked)
        return;
    check->deadline = Clock::At(Clock::Now() + SignatureCheckTimeout, [path, answer, end = std::move(end)] {
        Log::Warning(QString("The signature of '%1' was not checked in time.").arg(path));
        if (end)
            end();
        // This also cancels the alarm now running, which does nothing because RunFrame took it out
        // first.
        answer(false);
    });
}

qint64 Device::FreeDiskSpace(const QString& path) const
{
    // A folder that is not made yet will be on the file system of the nearest one that is.
    QFileInfo place(QDir(path).absolutePath());
    // With only /home/a made, "/home/a/new/deep" is measured at /home/a. The root test ends the
    // walk when not even the root exists, as with an absent drive.
    while (!place.exists() && !place.isRoot())
        place = QFileInfo(place.path());
    const QStorageInfo storage(place.absoluteFilePath());
    return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
}

std::function<void()> Device::StartSignatureCheck(const QString& path, std::function<void(bool)> onChecked)
{
    QStringList command;
    if (Identity() == Platform::Windows) {
        // The path travels in the environment, so that nothing in it can be read as script.
        command = {"powershell", "-NoProfile", "-NonInteractive", "-Command",
            "if ((Get-AuthenticodeSignature -LiteralPath $env:ZOR_FILE).Status -eq 'Valid') { exit 0 }; exit 1"};
    } else if (Identity() == Platform::MacOS) {
        // A .pkg is assessed as an installer, anything else as something to open.
        command = {"/usr/sbin/spctl", "--assess", "--type", path.endsWith(".pkg") ? "install" : "open", "--context",
            "context:primary-signature", path};
    } else {
        onChecked(false);
        return {};
    }
    auto* check = new QProcess(QCoreApplication::instance());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ZOR_FILE", path);
    check->setProcessEnvironment(environment);
    // A crash raises both errorOccurred and finished, so the first report disconnects the other.
    // Deletion is deferred because this runs inside the process's own signal.
    const auto report = [check, onChecked = std::move(onChecked)](bool valid) {
        check->disconnect();
        check->deleteLater();
        Guarded([&] { onChecked(valid); });
    };
    // A program that cannot be started raises only this signal, never finished.
    QObject::connect(check, &QProcess::errorOccurred, check, [report] { report(false); });
    QObject::connect(check, &QProcess::finished, check,
        [report](int code, QProcess::ExitStatus status) { report(status == QProcess::NormalExit && code == 0); });
    // Taken out in its own statement, because the order in which a call's arguments are evaluated
    // is not fixed.
    const QString program = command.takeFirst();
    check->start(program, command);
    // The process may have reported and been deleted by then, hence the QPointer.
    return [check = QPointer(check)] {
        if (!check)
            return;
        // Disconnected before the kill, so that ending the check reports no answer.
        check->disconnect();
        if (check->state() == QProcess::NotRunning) {
            check->deleteLater();
            return;
        }
        // Deleted only once it has ended, since a process that is still running cannot be.
        QObject::connect(check, &QProcess::finished, check, &QObject::deleteLater);
        check->kill();
    };
}

void Device::SetFullScreen(bool fullScreen)
{
    Stage::Instance().SetFullScreen(fullScreen);
}

void Device::KeepScreenAwake([[maybe_unused]] bool awake)
{
#if defined(Q_OS_WIN)
    // ES_CONTINUOUS makes the setting last until the next call; on its own it clears the request.
    SetThreadExecutionState(ES_CONTINUOUS | (awake ? ES_DISPLAY_REQUIRED : 0));
#elif defined(Q_OS_MACOS)
    static QProcess caffeinate;
    // With -w, caffeinate ends when the app does, even after a crash.
    if (!awake)
        caffeinate.kill();
    else if (caffeinate.state() == QProcess::NotRunning)
        caffeinate.start("/usr/bin/caffeinate", {"-d", "-w", QString::number(QCoreApplication::applicationPid())});
#elif defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // The desktop lifts an inhibition when the connection that asked for it closes, after a crash too.
    static const QString Connection = "zor-screen-awake";
    static bool inhibited = false;
    // Stores the new wish and returns the old one, so repeated calls with the same value do
    // nothing.
    if (std::exchange(inhibited, awake) == awake)
        return;
    if (!awake) {
        // Closing this connection is the release, so the cookie that Inhibit returns need not be
        // kept. Nothing else may share the connection.
        QDBusConnection::disconnectFromBus(Connection);
        return;
    }
    auto inhibit = QDBusMessage::createMethodCall(
        "org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver", "Inhibit");
    inhibit << QString("ZOR") << QString("Đang trình chiếu bài học");
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, Connection).send(inhibit);
#endif
}

void Device::Quit()
{
    QCoreApplication::exit();
}
