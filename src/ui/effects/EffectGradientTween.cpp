/*
 * Tweens a position from 0 to 1 and paints the graphic with the gradient's colour at that
 * position. The cached colour also marks a run in progress: startTween fills it, and stopTween,
 * reached from the last pass, a direct call or OnDisable, puts it back, clears it and raises
 * finish.
 */
#include "ui/effects/EffectGradientTween.h"

#include <QQmlListReference>

#include <map>

void EffectGradientTween::startTween()
{
    if (!skin)
        skin = qobject_cast<Graphic*>(parentItem());
    if (!skin || !colorTween) {
        Log::Warning("The gradient effect has no graphic or no gradient.");
        return;
    }
    if (!IsActiveInHierarchy())
        return;
    // A run that is started again must not take one of the gradient's colours for the graphic's own.
    _tween.Stop();
    cacheColor = cacheColor.value_or(skin->Color());
    const auto paint = [this](double currentColor) { skin->SetColor(ColorAt(currentColor)); };
    // A time of 2 with loop 2 gives passes of 1 second; loop -1 divides by 1, so each pass lasts
    // the whole time.
    _tween = Play(Value(0, 1, time / std::max(loop, 1), paint)).Loops(loop).OnComplete([this] { stopTween(); });
}

void EffectGradientTween::stopTween()
{
    if (!cacheColor)
        return;
    _tween.Stop();
    skin->SetColor(*cacheColor);
    cacheColor.reset();
    Q_EMIT finish();
}

QColor EffectGradientTween::ColorAt(double position) const
{
    std::map<double, QColor> stops;
    const QQmlListReference list(colorTween, "stops");
    for (qsizetype i = 0; i < list.count(); ++i)
        stops[list.at(i)->property("position").toDouble()] = list.at(i)->property("color").value<QColor>();
    if (stops.empty())
        return skin->Color();
    const auto after = stops.upper_bound(position);
    if (after == stops.begin())
        return after->second;
    const auto before = std::prev(after);
    if (after == stops.end())
        return before->second;
    // Stops at 0 and 0.5 with position 0.25 give a share of 0.5. The map's keys differ, so the
    // divisor is not zero.
    return Blend(before->second, after->second, (position - before->first) / (after->first - before->first));
}
