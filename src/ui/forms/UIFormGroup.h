// One row of a form: a label and its input field. UIFormGroupLayout.qml and UIPasswordFormGroupLayout.qml draw them.
#pragma once

#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"

class UIFormGroup : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, label)
    ZOR_FIELD(InputField*, input)
};

class UIPasswordFormGroup : public UIFormGroup
{
    Q_OBJECT
    QML_ELEMENT
};
