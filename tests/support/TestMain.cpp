/*
 * Prepares an environment without a screen or sound device, starts the stepped Runtime and runs
 * the tests.
 */
#include "platform/Runtime.h"
#include "support/AppTest.h"

QString SourcePath(const QString& relative)
{
    return ZOR_SOURCE_DIR "/" + relative;
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Declared before the Runtime, so the folder outlives it and is removed after it.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ZOR_RENDERER", "software");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    const Runtime runtime(argc, argv, Runtime::Mode::Stepped);
    return RUN_ALL_TESTS();
}
