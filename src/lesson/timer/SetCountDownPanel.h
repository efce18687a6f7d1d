// The dialog in which the teacher types how long a part is to take.
#pragma once

#include "ui/controls/InputField.h"

class SetCountDownPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(InputField*, fieldMinute)
    ZOR_FIELD(InputField*, fieldSecond)

public:
    Q_INVOKABLE void SetCountDown();

protected:
    void OnEnable() override;
};

class SetCountDownModal : public SetCountDownPanel
{
    Q_OBJECT
    QML_ELEMENT
};
