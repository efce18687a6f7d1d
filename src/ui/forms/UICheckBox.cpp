/*
 * Keeps two flags and redraws the icon from them. Clicks on either button flip the checked flag
 * and raise OnChange; the setters only store and redraw, so code can set the state without an
 * echo.
 */
#include "ui/forms/UICheckBox.h"

void UICheckBox::OnButtonClick()
{
    if (IsDisabled)
        return;
    IsChecked = !IsChecked;
    // The drawing comes after the signal, so a listener that sets the flag back is shown
    // correctly.
    Q_EMIT OnChange(IsChecked);
    UpdateUI();
}

void UICheckBox::SetChecked(bool isChecked)
{
    IsChecked = isChecked;
    UpdateUI();
}

void UICheckBox::SetDisabled(bool isDisabled)
{
    IsDisabled = isDisabled;
    UpdateUI();
}

void UICheckBox::UpdateUI()
{
    constexpr float DisabledAlpha = 0.4F;
    Q_EMIT stateShown();
    if (!_checkButtonImage)
        return;
    _checkButtonImage->SetSource(IsChecked ? checkedIcon : unCheckIcon);
    // Only the alpha changes; the picture keeps its tint.
    QColor color = _checkButtonImage->Color();
    color.setAlphaF(IsDisabled ? DisabledAlpha : 1);
    _checkButtonImage->SetColor(color);
}

void UICheckBox::OnCreate()
{
    _checkButtonImage = checkButton ? FindIn<Picture>(checkButton) : nullptr;
    for (const Button* button : {checkButton, labelButton}) {
        if (button)
            connect(button, &Button::clicked, this, &UICheckBox::OnButtonClick);
    }
    connect(this, &UICheckBox::OnChange, this, &UICheckBox::changed);
    UpdateUI();
}
