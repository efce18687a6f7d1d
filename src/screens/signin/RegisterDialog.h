// Shows a new teacher what the sign-up form holds, and sends it. The new account goes straight to the home screen.
#pragma once

#include "net/ServerRecords.h"
#include "ui/controls/Label.h"

class RegisterDialog : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, teacherNameLabel)
    ZOR_FIELD(Label*, emailLabel)
    ZOR_FIELD(Label*, telLabel)
    ZOR_FIELD(Label*, classNameLabel)
    ZOR_FIELD(Label*, gradeLabel)
    ZOR_FIELD(Label*, studentNumLabel)
    ZOR_FIELD(Label*, roleLabel)
    ZOR_FIELD(Label*, schoolLabel)
    ZOR_FIELD(Label*, addressLabel)

public:
    void Show(const PreSignUpEvent& event);
    Q_INVOKABLE void OnBackClick() { SetActive(false); }
    Q_INVOKABLE void OnRegisterClick() { StartRoutine(SendRegister()); }

private:
    Routine SendRegister();

    SignUpData _signUpData;
};
