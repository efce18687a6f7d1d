// Runs the colours of a gradient over a graphic for a time, then gives it its own colour back.
//
//     EffectGradientTween { time: 2; loop: 2; colorTween: Gradient { GradientStop { position: 0; color: "red" } } }
#pragma once

#include "platform/Graphic.h"

class EffectGradientTween : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // A Gradient.
    ZOR_FIELD(QObject*, colorTween)
    // Seconds for all the passes together, or for each one of an endless run.
    ZOR_FIELD(double, time, 1)
    // The number of passes, or -1 for no end.
    ZOR_FIELD(int, loop, 1)
    // The effect's parent, unless another is given.
    ZOR_FIELD(Graphic*, skin)

public:
    Q_INVOKABLE void startTween();
    Q_INVOKABLE void stopTween();

Q_SIGNALS:
    void finish();

protected:
    void OnDisable() override { stopTween(); }

private:
    QColor ColorAt(double position) const;

    // Set while the effect runs.
    std::optional<QColor> cacheColor;
    Task _tween;
};
