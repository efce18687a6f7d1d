// A value chosen along a track, as behaviour sees it; Slider.qml draws it. The track runs between two insets of half
// the item's height. It keeps a drag to itself, also inside something that scrolls or can be tapped.
#pragma once

#include "platform/SceneObject.h"

class Slider : public SceneObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    // valueChanged comes for the code's changes too; moved only for the user's.
    ZOR_STATE(double, value, Value)
    ZOR_STATE(double, minValue, MinValue)
    ZOR_STATE(double, maxValue, MaxValue, 1)
    ZOR_STATE(bool, pressed, Pressed)
    ZOR_FIELD(bool, wholeNumbers)
    // False makes a bar that only shows its value.
    ZOR_FIELD(bool, interactable, true)

public:
    Slider();

Q_SIGNALS:
    void moved(double value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { SetPressed(false); }
    void mouseDoubleClickEvent(QMouseEvent*) override { }
    void mouseUngrabEvent() override { SetPressed(false); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void MoveTo(double value);
};
