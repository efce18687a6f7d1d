// What scene objects are told about keys, the pointer and touches.
#pragma once

#include <QPointF>
#include <Qt>

struct KeyEvent
{
    // The keypad's enter arrives as Key_Return, and shift-tab as Key_Tab with `shift`.
    Qt::Key key = Qt::Key_unknown;
    bool shift = false;

    // The two buttons of a presentation remote.
    bool IsForward() const { return key == Qt::Key_Right || key == Qt::Key_PageDown; }
    bool IsBack() const { return key == Qt::Key_Left || key == Qt::Key_PageUp; }
};

// The primary mouse button or the first finger.
struct PointerEvent
{
    // In the window's pixels, y down.
    QPointF position;
    bool touch = false;
    // On a move or a release: a control (a button, a slider, a blocker) took the press for itself, so whatever the
    // finger does is meant for that control and is no swipe.
    bool taken = false;
};
