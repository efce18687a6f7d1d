// A check box with two icons and a label that toggles it too. UICheckBoxLayout.qml is its ready layout.
#pragma once

#include "ui/controls/Button.h"

class UICheckBox : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isChecked MEMBER IsChecked WRITE SetChecked NOTIFY stateShown)
    Q_PROPERTY(bool isDisabled MEMBER IsDisabled WRITE SetDisabled NOTIFY stateShown)
    // Holds the picture of the box.
    ZOR_FIELD(Button*, checkButton)
    ZOR_FIELD(Button*, labelButton)
    // Catalogue keys.
    ZOR_FIELD(QString, checkedIcon)
    ZOR_FIELD(QString, unCheckIcon)

public:
    Q_INVOKABLE void OnButtonClick();
    // Neither raises OnChange.
    void SetChecked(bool isChecked);
    void SetDisabled(bool isDisabled);
    // For after the two flags have been written directly.
    void UpdateUI();

    bool IsChecked = false;
    bool IsDisabled = false;

Q_SIGNALS:
    // The user toggled it. A layout handles this as `onChanged`.
    void OnChange(bool checked);
    void changed(bool checked);
    void stateShown();

protected:
    void OnCreate() override;
    void OnStart() override { UpdateUI(); }

private:
    Picture* _checkButtonImage = nullptr;
};
