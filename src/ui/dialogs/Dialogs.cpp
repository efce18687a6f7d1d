/*
 * Fills the dialogs' labels, shows them and passes on the answer. Show stores the callback, and a
 * button click dismisses the dialog before it runs that callback.
 */
#include "ui/dialogs/Dialogs.h"

void UIDialog::Dismiss()
{
    SetActive(false);
    Destroy();
}

void UIDialog::SetUnlessEmpty(Label* label, const QString& text)
{
    if (!text.isEmpty())
        label->SetText(text);
}

void UIAlertDialog::Show(const QString& text, const ShowOptions& options)
{
    message->SetText(text);
    SetUnlessEmpty(subTitle, options.SubTitle);
    SetUnlessEmpty(title, options.Title);
    SetUnlessEmpty(buttonLabel, options.CloseText);
    _action = options.OnClick;
    SetActive(true);
}

void UIAlertDialog::OnButtonClick()
{
    // Closed first, so an action that opens another dialog does not find this one in front.
    // _action is read afterwards and needs the object to outlive Dismiss for this call.
    Dismiss();
    if (_action)
        Guarded(_action);
}

void UIConfirmDialog::Show(const QString& text, const ShowOptions& options)
{
    message->SetText(text);
    SetUnlessEmpty(title, options.Title);
    SetUnlessEmpty(buttonYesLabel, options.YesText);
    SetUnlessEmpty(buttonNoLabel, options.NoText);
    _action = options.OnClick;
    SetActive(true);
}

void UIConfirmDialog::HandleClick(bool yes)
{
    Dismiss();
    if (_action)
        Guarded([&] { _action(yes); });
}

UILoadingDialog* UILoadingDialog::Show(const QString& text, const std::optional<ShowOptions>& options)
{
    message->SetText(text);
    if (options) {
        SetUnlessEmpty(title, options->Title);
        SetUnlessEmpty(description, options->Description);
        // Judged by the label's final text, so a template text also keeps it visible, while mere
        // spaces hide it.
        description->SetActive(!description->Text().trimmed().isEmpty());
    }
    SetActive(true);
    return this;
}

UIProgressDialog* UIProgressDialog::Show(const ShowOptions& options)
{
    SetUnlessEmpty(title, options.Title);
    SetUnlessEmpty(message, options.Message);
    SetActive(true);
    return this;
}
