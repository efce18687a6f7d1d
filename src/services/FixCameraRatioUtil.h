// Keeps the picture at the chosen screen ratio, in the middle of the window. The bars beside it are the window's own
// black, and the stage fits the canvas to what is left.
#pragma once

#include "core/Singleton.h"
#include "platform/SceneObject.h"

class FixCameraRatioUtil : public SceneObject, public Singleton<FixCameraRatioUtil>
{
    Q_OBJECT
    QML_ELEMENT
    // Off, the picture takes the whole window.
    ZOR_FIELD(bool, enable, true)
    ZOR_FIELD(QSizeF, cameraRatio, 3, 2)

public:
    // Applies the stored choice. A number that is no choice keeps the ratio there is.
    Q_INVOKABLE void UpdateScale();
    void RescaleCamera();

protected:
    void OnCreate() override;
};
