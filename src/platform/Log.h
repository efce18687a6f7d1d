// The developer log, written to standard error, and the guard that keeps errors from unwinding through Qt.
#pragma once

#include <QString>

#include <functional>

namespace Log {

void Info(const QString& line);
void Warning(const QString& line);
void Error(const QString& line);

} // namespace Log

// Runs `action`; an error that escapes it is logged and gives false. Routines, tweens and hooks are guarded already.
// An invokable that can throw (the database, files, zips) wraps its body in this.
bool Guarded(const std::function<void()>& action);
