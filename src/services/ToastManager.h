// Shows short notices that go away by themselves: one at a time, and never beyond their scene.
#pragma once

#include "core/Singleton.h"
#include "platform/SceneObject.h"

class ToastManager : public SceneObject, public Singleton<ToastManager>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QQuickItem*, container)
    ZOR_FIELD(QQmlComponent*, toastTemplate)
    // Seconds on screen, unless the caller says otherwise.
    ZOR_FIELD(double, duration)

public:
    void Show(const QString& message, std::optional<double> seconds = {});

protected:
    void OnCreate() override;

private:
    void RemoveToast();

    QPointer<SceneObject> _currentToast;
};
