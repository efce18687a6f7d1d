// Two small effects of the wheel game's layout: a colour that pulses, and an effect that ends by itself.
#pragma once

#include "platform/Graphic.h"

// Pulses a graphic's colour to `targetColor` and back for as long as it is shown.
class EffectSpin : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The effect's parent, unless another is given.
    ZOR_FIELD(Graphic*, image)
    ZOR_FIELD(QColor, targetColor, Qt::red)
    ZOR_FIELD(double, duration, 0.25)
    // -1 for no end.
    ZOR_FIELD(int, loops, -1)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QPointer<Graphic> _target;
    QColor _from;
};

// An effect that ends itself after `forceDestroyAfter` seconds: it hides, then says so once.
class ParticleSystemAutoDestroy : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // Below 0, it ends only when it is hidden.
    ZOR_FIELD(double, forceDestroyAfter, -1)

Q_SIGNALS:
    void effectStarted();
    void effectEnded();

protected:
    void OnEnable() override;
};
