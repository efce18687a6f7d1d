/*
 * Fills the home header from the signed-in user, starts the music and empties the extraction
 * folder, while a coroutine loads a random background picture alongside. Quitting goes through a
 * dialog whose answer arrives in OnExitButtonClicked.
 */
#include "screens/home/HomeScene.h"

#include "core/AppConstants.h"
#include "core/FileUtil.h"
#include "net/AssetUtil.h"
#include "platform/Device.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"
#include "services/DialogManager.h"

void HomeScene::OnStart()
{
    StartRoutine(LoadBackgroundSprite());
    AudioManager::Instance->ForcePlayBackgroundSound();

    AppManager& app = *AppManager::Instance;
    // Without a user the three labels keep the text they have.
    if (const ZORUser* user = app.GetUser()) {
        username->SetText(user->name);
        roleName->SetText(app.GetUserRole()->display_name.toUpper());
        lessonFinish->SetText(QString("Đã hoàn thành %1 bài học").arg(app.GetLearnedLesson()->lessons.size()));
    }
    FileUtil::DeleteDirectory(AppConstants::ExtractDir(), true);
}

void HomeScene::OnDestroy()
{
    // The exchange empties the member and tests its old value, so the log line appears only if a
    // picture had been loaded.
    if (std::exchange(_bgSprite, {}))
        Log::Info("Destroyed background sprite");
}

Routine HomeScene::LoadBackgroundSprite()
{
    const QString path = AppManager::Instance->GetRandomBackgroundSprite();
    if (path.isEmpty())
        co_return;
    AssetUtil::SpriteLoader loader(path);
    // The sprite is read only after the wait; if it is empty, the background stays as it was.
    co_await loader;
    _bgSprite = loader.Sprite();
    if (_bgSprite)
        backgroundImage->SetSprite(_bgSprite);
}

void HomeScene::showConfirm()
{
    DialogManager::Instance->ShowConfirm("Bạn có muốn thoát không?", {.OnClick = Owned(&OnExitButtonClicked)});
}

void HomeScene::OnExitButtonClicked(bool ok)
{
    if (!ok)
        return;
    Log::Info("Thoát ứng dụng...");
    Device::Current().Quit();
}
