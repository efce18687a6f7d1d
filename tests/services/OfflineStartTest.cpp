/*
 * Checks that a start without a connection takes the first of two stored users to the home scene,
 * and that the loading notice also closes when the action queued behind it throws.
 */
#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"
#include "support/AppTest.h"

namespace {

using OfflineStartTest = AppTest;

TEST_F(OfflineStartTest, TheFirstStoredUserGoesHomeWithMusicAfterASecond)
{
    SignInAs(Demo::Leader);
    SignInAs(Demo::Teacher);
    RestartApp();
    OpenDatabase();

    AppManager& app = *AppManager::Instance;
    app.StartOfflineMode();
    EXPECT_TRUE(app.isOfflineMode());
    ASSERT_TRUE(app.GetUser());
    EXPECT_EQ(app.GetUser()->email, Demo::Leader.Email);
    // The two advances stop at 0.9 s and 1.1 s, so the notice has to stay for about one second.
    Advance(0.9s);
    EXPECT_TRUE(IsShown("Đang tải dữ liệu") && IsShown("Vui lòng đợi trong giây lát..."));
    EXPECT_EQ(Scenes::CurrentName(), "");
    Advance(0.2s);
    EXPECT_FALSE(IsShown("Đang tải dữ liệu"));
    EXPECT_TRUE(AudioManager::Instance->IsBackgroundPlaying());
    EXPECT_EQ(Logged("HomeScene"), 1);
}

TEST_F(OfflineStartTest, TheLoadingNoticeGoesEvenWhenTheQueuedActionFails)
{
    AllowWarning("no luck");
    RunRoutine(AppManager::Instance->QueueLoadAssets([] { throw std::runtime_error("no luck"); }));
    EXPECT_FALSE(IsShown("Đang tải dữ liệu"));
}

} // namespace
