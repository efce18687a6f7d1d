// The app's window. It holds the canvas, on which the 1500 x 1000 design area always fits and the longer side grows,
// and it hands keys and pointer activity to the scene objects that listen.
#pragma once

#include "platform/SceneObject.h"

#include <QQuickWindow>

class QQmlEngine;

class Stage : public QQuickWindow
{
    Q_OBJECT

public:
    static constexpr QSizeF DesignSize{1500, 1000};

    // Made by Runtime, before any scene object.
    static Stage& Instance();
    Stage();
    ~Stage() override;

    QQmlEngine& Engine() { return *_engine; }
    // The current scene lies in the first layer, the persistent object in the second, and open lists in the third.
    QQuickItem* SceneLayer() const { return _layers[0]; }
    QQuickItem* PersistentLayer() const { return _layers[1]; }
    QQuickItem* PopupLayer() const { return _layers[2]; }

    // The part of the window that shows the canvas, in fractions of it. The rest is black.
    QRectF Viewport() const { return _viewportShare; }
    void SetViewport(const QRectF& share);
    QSizeF CanvasSize() const { return _canvas->size(); }
    // Device pixels to a layout unit.
    double PixelScale() const;

    void SetFullScreen(bool fullScreen);
    // Where the mouse or the last touch was, in the window's pixels.
    QPointF PointerPosition() const { return _pointerPosition; }
    bool IsGpuRendered() const { return sceneGraphBackend() != "software"; }

Q_SIGNALS:
    void pixelScaleChanged();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct Listener
    {
        bool IsStillShown() const { return object && object->IsOpen() && object->_showing == showing; }

        QPointer<SceneObject> object;
        quint64 showing;
    };

    static QList<Listener> ListenersIn(const QQuickItem* root);
    static SceneObject* TopModal();
    template <class Event>
    static void Tell(const QList<Listener>& listeners, void (SceneObject::*hook)(const Event&), const Event& event);

    void FitCanvas();
    void NotePointer(QEvent::Type type, const PointerEvent& pointer);
    void NoteTouch(const QTouchEvent& touch);
    // After Qt has delivered a press: whether an item has grabbed it.
    void NotePressTaken(QPointerEvent& press);
    void DropFocus();
    bool IsTyping() const;

    std::unique_ptr<QQmlEngine> _engine;
    QQuickItem* _viewport;
    QQuickItem* _canvas;
    std::array<QQuickItem*, 3> _layers{};
    QRectF _viewportShare{0, 0, 1, 1};
    QHash<int, QList<Listener>> _heldKeys;
    QPointF _pointerPosition{-1, -1};
    int _firstTouch = -1;
    bool _pressTaken = false;
};
