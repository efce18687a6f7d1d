// A timer for layouts (a blink, a wave now and then) that follows the app's clock and rests while it is not shown.
#pragma once

#include "platform/SceneObject.h"

class Delay : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(double, seconds, 1)
    ZOR_FIELD(bool, repeat)

Q_SIGNALS:
    void triggered();

protected:
    void OnEnable() override
    {
        DelayAction(seconds, [this] {
            if (repeat && seconds > 0)
                OnEnable();
            Q_EMIT triggered();
        });
    }
};
