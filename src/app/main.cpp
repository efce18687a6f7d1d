/*
 * Starts the app: the runtime first, then the options, the settings, the Application and the first
 * scene, and at last the event loop. Unusable settings are logged, shown in a window and end the
 * program with a failure status.
 */
#include "app/Application.h"
#include "app/StartFailure.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

#include <QCommandLineParser>
#include <QGuiApplication>

int main(int argc, char** argv)
{
    const Runtime runtime(argc, argv, Runtime::Mode::RealTime);

    QCommandLineParser arguments;
    arguments.setApplicationDescription("Classroom presentation app for preschool and primary teachers");
    arguments.addHelpOption();
    arguments.addOption({"config", "Read the settings from <file> instead of zor/zor.conf.", "file"});
    arguments.process(*QCoreApplication::instance());

    AppSettings settings;
    try {
        settings = AppSettings::Read(arguments.value("config"));
    } catch (const std::exception& error) {
        Log::Error(QString::fromUtf8(error.what()));
        ShowStartFailure(QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }

    // Declared after the runtime, so it is destroyed first, while the platform still runs.
    const Application application(settings);
    Scenes::Load("SplashScene");
    return QGuiApplication::exec();
}
