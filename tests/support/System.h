// Conditions that only the operating system can bring about: a full disk, a read-only folder, and a second process.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// While it exists, no file of this process grows beyond `bytes`.
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
        : _handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit limit{bytes, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _handler);
    }

private:
    void (*_handler)(int);
    rlimit _before{};
};

// While it exists, nothing in the folder can be deleted, even when the tests run as root.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path)
        : _path(path)
    {
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::ExeOwner);
        syscall(SYS_capget, &_header, _rights.data());
        auto fewer = _rights;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, fewer.data());
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    ~ReadOnlyFolder()
    {
        syscall(SYS_capset, &_header, _rights.data());
        QFile::setPermissions(_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private:
    QString _path;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _rights{};
};

// While it exists, the folder is a disk of its own, empty, that holds `bytes` in files and `entries` files and folders,
// itself included. Only a process with mounts of its own can make one: see ChildTest::OwnMounts.
class SmallDisk
{
public:
    SmallDisk(const QString& folder, qint64 bytes, int entries = 1000, unsigned long flags = 0)
        : _folder(QFile::encodeName(folder))
    {
        QDir().mkpath(folder);
        const QByteArray options = QString("size=%1,nr_inodes=%2").arg(bytes).arg(entries).toUtf8();
        _mounted
            = ::mount("zor-test", _folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV | flags, options.constData()) == 0;
        EXPECT_TRUE(_mounted) << _folder.constData() << ": " << std::strerror(errno);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    ~SmallDisk()
    {
        if (_mounted)
            ::umount2(_folder.constData(), MNT_DETACH);
    }

private:
    QByteArray _folder;
    bool _mounted = false;
};

// Runs the current test again in a process of its own, where ChildTest::Argument() tells it to play the child's role.
class ChildTest : public QProcess
{
public:
    // Empty in the parent.
    static QString Argument() { return qEnvironmentVariable("ZOR_TEST_CHILD"); }

    // All the child's files go into `home`, which must exist. `wrapper` is a command that runs its further arguments.
    ChildTest(const QString& argument, const QString& home, QStringList wrapper = {})
    {
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const QString& name : variables.keys()) {
            if (name.startsWith("GTEST_") || name.startsWith("XDG_") || name.startsWith("GNOME_KEYRING"))
                variables.remove(name);
        }
        variables.insert("ZOR_TEST_CHILD", argument);
        for (const char* name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
            variables.insert(name, home);
        setProcessEnvironment(variables);
        setProcessChannelMode(MergedChannels);

        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        wrapper << QCoreApplication::applicationFilePath()
                << QString("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name());
        start(wrapper.first(), wrapper.mid(1));
    }

    // A wrapper under which the child has mounts of its own, that no other process sees. Empty where the system lets
    // no test have them.
    static QStringList OwnMounts()
    {
        const QStringList wrapper{"unshare", "--map-root-user", "--mount"};
        static const bool given = QProcess::execute(wrapper.first(), wrapper.mid(1) + QStringList("true")) == 0;
        return given ? wrapper : QStringList();
    }

    // Runs the current test again as a child with mounts of its own, for a SmallDisk, and waits for it to pass. Skips
    // the test where the system lets no test have them.
    static void PassesWithOwnMounts(const QString& home, int milliseconds)
    {
        if (OwnMounts().isEmpty())
            GTEST_SKIP() << "This system gives a test no disk of its own";
        ChildTest child("own mounts", home, OwnMounts());
        EXPECT_TRUE(child.Passed(milliseconds));
    }

    // Waits for the child to end, and tells what it printed unless it ran the test and passed.
    testing::AssertionResult Passed(int milliseconds)
    {
        const bool ended = waitForFinished(milliseconds);
        const QByteArray printed = readAll();
        if (ended && exitStatus() == NormalExit && exitCode() == 0 && printed.contains("\n[       OK ] "))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << (ended ? "" : "The child never ended:\n") << printed.toStdString();
    }
};
