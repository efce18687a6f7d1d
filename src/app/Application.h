// One run of the app on a running platform: its settings, its fonts and the services on the persistent object.
#pragma once

#include "core/AppSettings.h"

class Application
{
public:
    explicit Application(const AppSettings& settings);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Unloads the scene and the services, and forgets all that a new start of the program would not know.
    ~Application();

    // The fonts built into the program, once.
    static void LoadFonts();
};
