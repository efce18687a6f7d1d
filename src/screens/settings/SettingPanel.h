// The settings: sound, screen ratio, contact text, sign-out, clearing downloads, and the class-information form.
// It is a page of the home screen, and a copy of it is the lesson's pop-up.
#pragma once

#include "screens/settings/ChangeInformationPanel.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/forms/UICheckBox.h"

class SettingPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Slider*, bgSoundSlider)
    ZOR_FIELD(UICheckBox*, soundActionCheckBox)
    ZOR_FIELD(UISelect*, resolutionDropDown)
    ZOR_FIELD(Label*, textInfo)
    ZOR_FIELD(ChangeInformationPanel*, changeInforPanel)
    ZOR_FIELD(Button*, changeInformationBtn)
    ZOR_FIELD(bool, inPopup)

public:
    // Asks whether to sign out.
    Q_INVOKABLE void ShowConfirm();
    Q_INVOKABLE void ClearDataButtonClicked();
    Q_INVOKABLE void OnResolutionDropDownChanged();
    // Opens the form or, while it is open, asks whether to send it.
    Q_INVOKABLE void ShowChangeInformationPanel();

Q_SIGNALS:
    // Downloaded lessons are gone, which may change their states.
    void dataCleared();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPointerDown(const PointerEvent& pointer) override;

private:
    static void OnSignOutButtonClicked(bool ok);
    void ChangeInformationSubmit(bool ok);
    Routine LoadContactInfo();
    bool IsHasPermissionChangeInformation() const { return _userRole == "teacher"; }
    static bool IsControl(const QQuickItem* rect, const PointerEvent& pointer);

    bool _isAutoCloseDlg = true;
    QString _userRole;
    bool _preventResChangeWhenShow = false;
};
