// A pop-up, bar or panel that shows and hides with a fade and an optional slide, can close by itself after a time,
// and can be kept open by several users at once.
#pragma once

#include "platform/SceneObject.h"

class UIElement : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(bool, _fadeAnimation)
    // Empty for no slide. It slides from and to the right when this holds "Right", else the left.
    ZOR_FIELD(QString, _moveAnimation)
    // When above 0, it closes this many seconds after each enabling.
    ZOR_FIELD(double, lifeTime)

public:
    Q_INVOKABLE virtual void Show() { ShowActive(false); }
    Q_INVOKABLE virtual void Close() { CloseActive(false); }
    Q_INVOKABLE virtual void ShowActive(bool imediately);
    virtual void showElement(const std::function<void()>& pComplete);
    Q_INVOKABLE virtual void CloseActive(bool imediately);

    Q_INVOKABLE void ShowRelative();
    Q_INVOKABLE void HideRelative();
    using SceneObject::SetActive;
    Q_INVOKABLE void SetActive(bool active, bool isRelative);
    Q_INVOKABLE void StepEnable() { SetActive(!IsActive()); }
    Q_INVOKABLE void Change() { IsActive() ? Close() : Show(); }
    // Always closes after three seconds, whatever the argument.
    Q_INVOKABLE void CloseAfter(double time);
    Q_INVOKABLE void ResetTween() { }
    Routine HideAfter(double sec);
    Routine delayAction(double pDelay, std::function<void()> pEvent);

    bool Animation() const { return _fadeAnimation || !_moveAnimation.isEmpty(); }

    int relative = 0;

    // A layout handles `enableEvent` as onEnableEvent, and so on.
Q_SIGNALS:
    void enableEvent();
    void disableEvent();
    void startEvent();
    void initEvent();
    // At the end of the second frame after each enabling.
    void enableLateUpdateEvent();
    void completeTweenShow();
    // As a close begins, while the element is still to be seen.
    void startClose();

protected:
    void OnCreate() override { cachePos = LocalPosition(); }
    void OnEnable() override;
    void OnStart() override { Q_EMIT initEvent(); }
    void OnUpdate() override { DoUpdate(); }
    void OnDisable() override;
    // Each frame, for a subclass that has called SetUpdating.
    virtual void DoUpdate() { }

private:
    Routine RaiseLateUpdate();
    QPointF OffScreenPosition() const;

    QPointF cachePos;
    // Apart from the element's tweens, which CloseAfter leaves running.
    Scope _timers;
    Task lifeTimeCorountine;
    Timeline tween;
};
