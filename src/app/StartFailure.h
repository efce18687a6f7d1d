// Started from the desktop's menu, the app has no terminal in which to say why it cannot start, so it says so in a
// small window as well, until the teacher closes it.
#pragma once

#include <QString>

// Returns when the window is closed; at once where nobody can see a window (offscreen, as in tests).
void ShowStartFailure(const QString& reason);
