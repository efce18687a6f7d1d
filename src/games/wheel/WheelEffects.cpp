/*
 * Runs two timed effects: a colour pulse between enable and disable, and a particle effect whose
 * finish signal, time limit and next-frame check all lead to one ending. The particle effect can
 * also change its parent in the item tree.
 */
#include "games/wheel/WheelEffects.h"

#include "platform/Scenes.h"

#include <QLineF>

void EffectSpin::OnEnable()
{
    _target = image ? image : qobject_cast<Graphic*>(parentItem());
    if (!_target)
        return;
    // Saved before the tint starts, so that OnDisable can restore it even when a pulse is cut half
    // way.
    _from = _target->Color();
    Sequence().Then(Tint(_target, targetColor, duration)).Then(Tint(_target, _from, duration)).Loops(loops);
}

void EffectSpin::OnDisable()
{
    if (_target)
        _target->SetColor(_from);
}

void ParticleSystemAutoDestroy::OnCreate()
{
    for (QQuickItem* child : childItems()) {
        ps = qobject_cast<ParticleSystem*>(child);
        if (ps)
            break;
    }
    if (ps) {
        connect(ps, &ParticleSystem::finished, this, [this] {
            if (IsActiveInHierarchy())
                End();
        });
    }
}

void ParticleSystemAutoDestroy::OnEnable()
{
    _ended = false;
    Q_EMIT effectStarted();
    if (forceDestroyAfter >= 0)
        DelayAction(forceDestroyAfter, [this] { End(); });
    // Particles that did not fly at all end the effect in the next frame.
    if (ps) {
        DelayAction(0, [this] {
            if (ps && !ps->IsAlive())
                End();
        });
    }
}

void ParticleSystemAutoDestroy::End()
{
    // Several triggers can arrive in one showing; the first wins, and the rest do nothing until
    // OnEnable clears the flag.
    if (std::exchange(_ended, true))
        return;
    Q_EMIT effectEnded();
    if (isDestroy)
        Destroy();
    else
        SetActive(false);
}

void ParticleSystemAutoDestroy::Reparent(QQuickItem* parent)
{
    setParent(parent);
    setParentItem(parent);
}

void ParticleSystemAutoDestroy::DetachFromParent()
{
    QQuickItem* root = &Scenes::Root();
    QQuickItem* from = parentItem();
    if (from == root)
        return;
    // One unit of an item's own drawing, as long as it is on screen.
    const auto unit = [](const QQuickItem* item) {
        return QLineF(item->mapToScene({0, 0}), item->mapToScene({1, 0})).length();
    };
    // Centre and scale must be measured before Reparent, as both depend on the old parent. A
    // parent drawing its unit 0.5 long under a root drawing it 1 long gives 0.5.
    const QPointF centre = from ? mapToItem(root, boundingRect().center()) : root->boundingRect().center();
    const double scale = from ? unit(from) / unit(root) : 1;
    Reparent(root);
    SetLocalScaleX(LocalScaleX() * scale);
    SetLocalScaleY(LocalScaleY() * scale);
    // Counted from the root's centre with y upwards: (100, 50) in an 800 by 600 root becomes
    // (-300, 250).
    SetLocalPosition({centre.x() - root->width() / 2, root->height() / 2 - centre.y()});
}

void ParticleSystemAutoDestroy::SetParent(QQuickItem* parent)
{
    Reparent(parent ? parent : &Scenes::Root());
    SetLocalPosition({0, 0});
}
