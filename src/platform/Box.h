// A Rectangle whose round corners and border are exact at any scale. Layouts use it for every rounded shape: Qt's
// software renderer pieces a Rectangle together from parts, which leaves seams and blurs on a scaled canvas.
#pragma once

#include <QtQuick/private/qquickrectangle_p.h>

class Box : public QQuickRectangle
{
    Q_OBJECT
    QML_ELEMENT

public:
    // How many times boxes have been filled from their outlines: a box drawn again where it was is copied instead.
    static int Fillings();

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};
