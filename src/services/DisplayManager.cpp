/*
 * Turns the stored ratio choice into a window size and has FixCameraRatioUtil shape the picture to
 * it. LoadScreenScale reads the choice and passes it through SetScreenScale, which also writes it
 * back, so the device's default becomes a stored choice on the first load.
 */
#include "services/DisplayManager.h"

#include "core/AppConstants.h"
#include "platform/Device.h"
#include "platform/Stage.h"
#include "platform/Stores.h"
#include "services/FixCameraRatioUtil.h"

#include <QMetaEnum>

DisplayManager::ResolutionScale DisplayManager::GetResolutionScale()
{
    return SaveStore().Load(AppConstants::KeySceenScaleResolution,
        Device::Current().IsMobile() ? ResolutionScale::Ratio_16_9 : ResolutionScale::Default_1920x1080);
}

std::optional<QSize> DisplayManager::RatioOf(ResolutionScale scale)
{
    switch (scale) {
    case ResolutionScale::Ratio_4_3:
        return QSize(4, 3);
    case ResolutionScale::Ratio_3_2:
        return QSize(3, 2);
    case ResolutionScale::Ratio_16_10:
        return QSize(16, 10);
    case ResolutionScale::Ratio_16_9:
        return QSize(16, 9);
    default:
        return std::nullopt;
    }
}

void DisplayManager::SetScreenScale(int scale)
{
    constexpr QSize FullHd(1920, 1080);
    const QSize ratio = RatioOf(ResolutionScale(scale)).value_or(FullHd);
    // The largest size of that shape inside 1920x1080: 4:3 gives 1440x1080.
    Stage::Instance().resize(ratio.scaled(FullHd, Qt::KeepAspectRatio));
    Device::Current().SetFullScreen(true);
    // Must come before UpdateScale, which reads the choice from the store again.
    SaveStore().Save(AppConstants::KeySceenScaleResolution, scale);
    // A full-screen window ends up as large as its screen, so it is the bars that give the picture its shape.
    FixCameraRatioUtil::Instance->UpdateScale();
}

void DisplayManager::LoadScreenScale()
{
    const int scale = int(GetResolutionScale());
    // valueToKey gives null for a number outside the enum, and the log then shows the number.
    const char* name = QMetaEnum::fromType<ResolutionScale>().valueToKey(scale);
    Log::Info("Resolution: " + (name ? QString(name) : QString::number(scale)));
    SetScreenScale(scale);
}
