/*
 * Sends log lines to the Qt logging category zor.app, one severity per function, and turns an
 * exception that escapes an action into an error line and a false result.
 */
#include "platform/Log.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(AppLog, "zor.app")
}

void Log::Info(const QString& line)
{
    qCInfo(AppLog).noquote() << line;
}

void Log::Warning(const QString& line)
{
    qCWarning(AppLog).noquote() << line;
}

void Log::Error(const QString& line)
{
    qCCritical(AppLog).noquote() << line;
}

bool Guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Error(QString("Unhandled error: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        Log::Error("Unhandled error of an unknown kind");
    }
    return false;
}
