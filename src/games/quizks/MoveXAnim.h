// Slides its content in from the side each time it is shown.
#pragma once

#include "platform/SceneObject.h"

class MoveXAnim : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(double, duration, 0.5)
    ZOR_FIELD(double, fromX, 2000)

protected:
    void OnEnable() override;

private:
    // Taken once, so that a slide cut short by leaving never shifts where the next one ends.
    std::optional<QPointF> originalPos;
};
