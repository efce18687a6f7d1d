// Moves the keyboard focus through a form with tab or return, and backwards with shift: to the control on the right,
// or else to the start of the row below. Return still presses a button, picks from an open list and breaks a line.
#pragma once

#include "platform/SceneObject.h"

class TabNavigation : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // With any given, the focus never leaves the form it is in, and does not move from outside them.
    ZOR_LIST(QQuickItem, forms)
    // Fields in which return moves nothing, and raises their `submitted` instead.
    ZOR_LIST(QQuickItem, keepsReturn)

protected:
    void OnCreate() override { ListenToInput(); }
    void OnEnable() override;
    void OnDisable() override;
    bool InterceptKey(const KeyEvent& key) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool MoveFocus(QQuickItem* current, bool backwards);
    bool UsesReturn(const QQuickItem* control) const;
    bool BelongsToAnother(const QQuickItem* control) const;
    QQuickItem* ReachableRoot();
};
