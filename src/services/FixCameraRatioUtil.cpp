/*
 * Works out which centred part of the window the picture fills, again on each change of window
 * size and whenever UpdateScale reads the choice.
 */
#include "services/FixCameraRatioUtil.h"

#include "platform/Stage.h"
#include "services/DisplayManager.h"

void FixCameraRatioUtil::OnCreate()
{
    connect(&Stage::Instance(), &QWindow::widthChanged, this, &FixCameraRatioUtil::RescaleCamera);
    connect(&Stage::Instance(), &QWindow::heightChanged, this, &FixCameraRatioUtil::RescaleCamera);
    UpdateScale();
}

void FixCameraRatioUtil::UpdateScale()
{
    const auto choice = DisplayManager::GetResolutionScale();
    enable = choice != DisplayManager::ResolutionScale::Default_1920x1080;
    if (const auto ratio = DisplayManager::RatioOf(choice))
        cameraRatio = *ratio;
    RescaleCamera();
}

void FixCameraRatioUtil::RescaleCamera()
{
    Stage& stage = Stage::Instance();
    QSizeF share(1, 1);
    if (enable && !stage.size().isEmpty()) {
        // A 1920x1080 window at 4:3 gives 5760 / 4320 = 1.33, so the picture takes 0.75 of the
        // width and starts 0.125 in. An empty window is passed over, as its height could be a zero
        // divisor.
        const double wider = (stage.width() * cameraRatio.height()) / (stage.height() * cameraRatio.width());
        share = wider < 1 ? QSizeF(1, wider) : QSizeF(1 / wider, 1);
    }
    stage.SetViewport({QPointF(1 - share.width(), 1 - share.height()) / 2, share});
}
