#include "games/wheel/WheelEffects.h"

void EffectSpin::OnEnable()
{
    _target = image ? image : qobject_cast<Graphic*>(parentItem());
    if (!_target)
        return;
    _from = _target->Color();
    Sequence().Then(Tint(_target, targetColor, duration)).Then(Tint(_target, _from, duration)).Loops(loops);
}

void EffectSpin::OnDisable()
{
    if (_target)
        _target->SetColor(_from);
}

void ParticleSystemAutoDestroy::OnEnable()
{
    Q_EMIT effectStarted();
    if (forceDestroyAfter < 0)
        return;
    DelayAction(forceDestroyAfter, [this] {
        SetActive(false);
        Q_EMIT effectEnded();
    });
}
