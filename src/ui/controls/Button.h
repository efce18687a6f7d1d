// Anything that can be pressed, by touch, mouse, or return and space while it has the focus. It has no look of its
// own. A press never takes the focus, so the remote's keys keep going to the screen. `enabled` makes it clickable.
#pragma once

#include "platform/Picture.h"

class Button : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // What it says, or for a button without words, its name for a screen reader.
    ZOR_STATE(QString, text, Text)
    ZOR_STATE(bool, pressed, Pressed)
    ZOR_STATE(bool, hovered, Hovered)

public:
    Button();

    Q_INVOKABLE virtual void Click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent*) override { }
    void mouseUngrabEvent() override { SetPressed(false); }
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent*) override { SetHovered(false); }
    void keyPressEvent(QKeyEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
};

// Where buttons announce their clicks, for the sound service to hear.
class ButtonClicks : public QObject
{
    Q_OBJECT

public:
    static ButtonClicks& Instance();

Q_SIGNALS:
    void clicked();
};

// A button that makes the tap sound.
class UIButton : public Button
{
    Q_OBJECT
    QML_ELEMENT

public:
    void Click() override;
};

// A button in the shape of its picture: taps on almost transparent pixels go to what lies behind.
class UIAlphaButton : public UIButton
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(double, alphaThreshold, 0.1)
    ZOR_FIELD(Picture*, image)

public:
    void ApplyAlpha();
    bool contains(const QPointF& point) const override;

protected:
    void OnStart() override { ApplyAlpha(); }
};
