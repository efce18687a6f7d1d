// The stored choice of screen ratio. FixCameraRatioUtil applies it.
#pragma once

#include "core/Singleton.h"
#include "platform/SceneObject.h"

class DisplayManager : public SceneObject, public Singleton<DisplayManager>
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The numbers are stored. The first fits nothing: the picture takes the whole screen.
    enum class ResolutionScale { Default_1920x1080, Ratio_4_3, Ratio_3_2, Ratio_16_10, Ratio_16_9 };
    Q_ENUM(ResolutionScale)

    // Without a stored choice, 16:9 on a phone or a tablet and the whole screen elsewhere.
    static ResolutionScale GetResolutionScale();
    // None for the whole screen, and for a number that is no choice.
    static std::optional<QSize> RatioOf(ResolutionScale scale);
    // Asks for a full-screen window of that shape, and stores the choice.
    Q_INVOKABLE void SetScreenScale(int scale);
    Q_INVOKABLE void LoadScreenScale();
};
