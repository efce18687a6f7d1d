// The sign-up form. Its lists come from the local reference tables. It checks what the teacher entered, and hands it
// on to be confirmed.
#pragma once

#include "net/ServerRecords.h"
#include "ui/controls/InputField.h"
#include "ui/forms/UIAutocomplete.h"
#include "ui/forms/UISelect.h"

class SignUpPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(UISelect*, provincePicker)
    ZOR_FIELD(UISelect*, gradePicker)
    ZOR_FIELD(UISelect*, schoolLevelPicker)
    ZOR_FIELD(UISelect*, schoolPicker)
    ZOR_FIELD(InputField*, classNameInput)
    ZOR_FIELD(InputField*, emailInput)
    ZOR_FIELD(InputField*, passwordInput)
    ZOR_FIELD(InputField*, rePasswordInput)
    ZOR_FIELD(InputField*, telInput)
    ZOR_FIELD(InputField*, teacherNameInput)
    ZOR_FIELD(InputField*, studentNumInput)
    ZOR_FIELD(UIAutocomplete*, wardAutocomplete)

public:
    Q_INVOKABLE void OnProvinceChange();
    Q_INVOKABLE void OnSchoolLevelChanged();
    Q_INVOKABLE void OnDistrictChange();
    Q_INVOKABLE void OnWardTextChanged(const QString& text);
    Q_INVOKABLE void OnWardInputSelected();
    Q_INVOKABLE void OnWardSelected();

    // These only warn.
    Q_INVOKABLE void OnTeacherNameEndEdit(const QString& text);
    Q_INVOKABLE void OnEmailEndEdit(const QString& text);
    Q_INVOKABLE void OnPasswordEndEdit(const QString& text);
    Q_INVOKABLE void OnRePasswordEndEdit(const QString& text);
    Q_INVOKABLE void OnTelEndEdit(const QString& text);
    Q_INVOKABLE void OnStudentNumEndEdit(const QString& text);

    Q_INVOKABLE void OnRegisterClick();
    Q_INVOKABLE void OnCloseClick() { SetActive(false); }

Q_SIGNALS:
    void preSignUp(const PreSignUpEvent& event);

protected:
    void OnStart() override;

private:
    void LoadGrades();
    void LoadSchools();
    void LoadDistricts(const QString& text);
    void ClearDistricts();

    // Empty when the form is complete.
    QString FirstOmission() const;
    PreSignUpEvent Gather() const;
    void InvalidInputField(const QString& message) const;

    std::optional<District> _district;
    // The panel has emptied the ward field, and the report of that is still to come.
    bool _unloadDistricts = false;
};
