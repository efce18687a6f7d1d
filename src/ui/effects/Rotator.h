// Spins its object for as long as it is shown.
#pragma once

#include "platform/SceneObject.h"

class Rotator : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // Seconds for a full turn.
    ZOR_FIELD(double, duration)
    ZOR_FIELD(bool, isClockwise)

protected:
    void OnEnable() override
    {
        if (duration <= 0)
            duration = 1;
        Play(Rotate(this, Angle() + (isClockwise ? -360 : 360), duration).Ease(QEasingCurve::Linear)).Loops(-1);
    }
};
