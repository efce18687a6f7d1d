// The form in which a teacher changes the grade, size and name of the class. The settings panel opens, closes and
// sends it.
#pragma once

#include "net/ServerRecords.h"
#include "ui/controls/InputField.h"
#include "ui/forms/UISelect.h"

class ChangeInformationPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(InputField*, oldGrade)
    ZOR_FIELD(InputField*, oldNumber)
    ZOR_FIELD(InputField*, oldClassName)
    ZOR_FIELD(InputField*, newNumber)
    ZOR_FIELD(InputField*, newClassName)
    ZOR_FIELD(UISelect*, gradePicker)

public:
    void Submit();
    Q_INVOKABLE void QuickClose();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Routine ChangeInformation(::ChangeInformation data);

    ZORUser* user = nullptr;
};

// Loads the sign-in screen, ending the lesson first when the settings were opened in one.
void ReturnToSignIn();
