/*
 * Checks how the chosen aspect ratio shapes the visible picture, by measuring what is not black in
 * a grabbed window, and how the choice is stored and restored. The choice is a number in the save
 * store, applied by UpdateScale() or SetScreenScale().
 */
#include "services/DisplayManager.h"

#include "core/AppConstants.h"
#include "platform/Stage.h"
#include "platform/Stores.h"
#include "services/FixCameraRatioUtil.h"
#include "support/AppTest.h"

namespace {

class DisplayManagerTest : public AppTest
{
protected:
    // Saving alone changes nothing on screen; UpdateScale() reads the stored number and applies
    // it.
    static void Choose(int choice)
    {
        SaveStore().Save(AppConstants::KeySceenScaleResolution, choice);
        FixCameraRatioUtil::Instance->UpdateScale();
    }

    // The part of the window that is not black.
    static QRect LitArea()
    {
        // Unites the single lit pixels into one rectangle, so the scene needs a picture that
        // reaches its edges.
        const QImage screen = Grab();
        QRect area;
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                if (screen.pixel(x, y) != qRgb(0, 0, 0))
                    area |= QRect(x, y, 1, 1);
            }
        }
        return area;
    }
};

TEST_F(DisplayManagerTest, EachChoicePutsBlackBarsRoundThePictureAndZeroTakesThemAway)
{
    Show(R"(Backdrop { source: "backgrounds/countryside"; Mascot { localX: -750 } })");
    Resize(960, 540);
    // Widths follow from the height of 540: 4:3 gives 720 with bars of 120, 3:2 gives 810 with 75,
    // and 16:10 gives 864 with 48. The unknown choice 7 is treated like 3.
    const QRect whole(0, 0, 960, 540), sixteenTen(48, 0, 864, 540);
    const std::pair<int, QRect> cases[]
        = {{1, {120, 0, 720, 540}}, {0, whole}, {2, {75, 0, 810, 540}}, {3, sixteenTen}, {7, sixteenTen}, {4, whole}};
    for (const auto& [choice, area] : cases) {
        Choose(choice);
        EXPECT_TRUE(LitArea() == area) << choice;
        Screenshot(QString("ratio-%1").arg(choice));
    }

    Resize(1024, 768);
    // Choice 4 is still active, so 1024 wide gives 576 high and leaves bars of 96 above and below.
    EXPECT_TRUE(LitArea() == QRect(0, 96, 1024, 576));
    EXPECT_NEAR(Stage::Instance().CanvasSize().height(), 1000, 0.01);
}

TEST_F(DisplayManagerTest, TheChoiceSurvivesARestartAndOnlyPhonesFitWithoutOne)
{
    using enum DisplayManager::ResolutionScale;
    EXPECT_EQ(DisplayManager::GetResolutionScale(), Default_1920x1080);
    device.platform = Platform::Android;
    EXPECT_EQ(DisplayManager::GetResolutionScale(), Ratio_16_9);

    DisplayManager::Instance->SetScreenScale(1);
    EXPECT_TRUE(device.fullScreen);
    RestartApp();
    Resize(1920, 1080);
    // 4:3 in 1920x1080 is 1440 wide, three quarters of the window, with an eighth on either side.
    EXPECT_TRUE(Stage::Instance().Viewport() == QRectF(0.125, 0, 0.75, 1));

    DisplayManager::Instance->LoadScreenScale();
    EXPECT_EQ(Logged("Resolution: Ratio_4_3"), 1);
    // Loading the scale resizes the stage itself to 4:3, where before only the viewport was
    // narrowed.
    EXPECT_TRUE(Stage::Instance().size() == QSize(1440, 1080));
}

} // namespace
