// Conditions that only the operating system can bring about: a full disk, and a second process.
#pragma once

#include <QCoreApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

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
};
