/*
 * Sets up and clears the state that one run shares through global objects. The constructor stores
 * the settings before it loads the services layout, and the destructor resets that state so that
 * another Application can start in the same process.
 */
#include "app/Application.h"

#include "core/AppConstants.h"
#include "data/DatabaseConnector.h"
#include "data/SignInState.h"
#include "platform/Assets.h"
#include "platform/Background.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"
#include "platform/Stores.h"
#include "platform/Transfer.h"

#include <QDir>
#include <QFontDatabase>
#include <QQmlExtensionPlugin>

#include "QmlPlugins.inc"

void Application::LoadFonts()
{
    static bool loaded = false;
    // Returns the old value while setting the new one, so the first call alone goes on.
    if (std::exchange(loaded, true))
        return;
    for (const QFileInfo& font : QDir(":/fonts").entryInfoList())
        QFontDatabase::addApplicationFont(font.filePath());
}

Application::Application(const AppSettings& settings)
{
    AppSettings::Current() = settings;
    Assets::Configure(settings.CatalogueUrl);
    LoadFonts();
    Instantiate(Assets::LayoutNow("layouts/ServicesLayout"), &Scenes::Persistent());
}

Application::~Application()
{
    // The scenes go first, and background work is finished before the database closes.
    Scenes::UnloadAll();
    Background::Finish();
    Transfer::CloseConnections();
    Stage::Instance().SetViewport({0, 0, 1, 1});
    DatabaseConnector::Instance().Close();
    SignInState::Current() = {};
    AppConstants::ForgetAppData();
    Preferences().Reload();
    SaveStore().Reload();
}
