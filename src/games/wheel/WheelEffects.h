// Two small effects of the wheel game's layout: a colour that pulses, and an effect that ends by itself.
#pragma once

#include "platform/Graphic.h"
#include "ui/effects/ParticleSystem.h"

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

// An effect that ends by itself: when the last of its particles has gone, or `forceDestroyAfter` seconds after it is
// shown, whichever comes first. It says so once, then hides until it is shown again, or is destroyed when
// `isDestroy` is set. It can leave its parent to stay where it is on screen, or follow another one.
class ParticleSystemAutoDestroy : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // Destroyed at its end, rather than kept for another showing.
    ZOR_FIELD(bool, isDestroy)
    // Below 0, no time limit.
    ZOR_FIELD(double, forceDestroyAfter, -1)

public:
    // Its own particles: the first particle system among its children, or none.
    ParticleSystem* Particles() const { return ps; }
    // Moves it to the top of the scene, where it is drawn as large and in the same place as before, and outlives the
    // object it was shown on.
    Q_INVOKABLE void DetachFromParent();
    // Puts it at the centre of `parent`, or at the top of the scene for none.
    Q_INVOKABLE void SetParent(QQuickItem* parent);

Q_SIGNALS:
    void effectStarted();
    void effectEnded();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void Reparent(QQuickItem* parent);
    void End();

    QPointer<ParticleSystem> ps;
    bool _ended = false;
};
