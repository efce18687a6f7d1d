/*
 * Turns pointer positions and arrow keys into a value. Both go through MoveTo, which rounds,
 * limits and reports it.
 */
#include "ui/controls/Slider.h"

#include <cmath>

Slider::Slider()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    event->setAccepted(interactable);
    if (!interactable)
        return;
    // Set before the value moves, so that listeners to pressedChanged still read the old one.
    SetPressed(true);
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    // At 220 by 20 the track runs from x = 10 to 210, so 110 gives 0.5. The floor of 1 avoids
    // dividing by zero in a square item.
    const double share = (event->position().x() - height() / 2) / std::max(width() - height(), 1.0);
    MoveTo(MinValue() + share * (MaxValue() - MinValue()));
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    constexpr int KeySteps = 10;
    const int direction = int(event->key() == Qt::Key_Right) - int(event->key() == Qt::Key_Left);
    event->setAccepted(interactable && direction != 0);
    if (event->isAccepted())
        MoveTo(Value() + direction * (wholeNumbers ? 1 : (MaxValue() - MinValue()) / KeySteps));
}

void Slider::MoveTo(double value)
{
    // The minimum wins if the limits are crossed for a moment, a case std::clamp does not allow.
    const double chosen = std::max(MinValue(), std::min(wholeNumbers ? std::round(value) : value, MaxValue()));
    if (chosen == Value())
        return;
    SetValue(chosen);
    Q_EMIT moved(chosen);
}
