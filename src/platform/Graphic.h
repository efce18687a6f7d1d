// A scene object with a colour and a fill amount for behaviour to change. Its layout decides what they paint.
#pragma once

#include "platform/SceneObject.h"

#include <QColor>

class Graphic : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_STATE(QColor, color, Color, Qt::white)
    // From 0 to 1: how much of a bar or a dial is filled.
    ZOR_STATE(double, fillAmount, FillAmount, 1)
};
