// The four dialogs. Each is a fresh copy of its template, and destroys itself when it is answered or dismissed.
// An option that is left empty keeps the template's text.
#pragma once

#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

// The shared base: it makes a dialog modal and gives it one way to close.
class UIDialog : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    UIDialog() { modal = true; }

    // Closes without an answer: no callback runs.
    Q_INVOKABLE void Dismiss();

protected:
    // The label is touched only when there is text, so a layout may leave out a label whose option
    // stays empty.
    static void SetUnlessEmpty(Label* label, const QString& text);
};

class UIAlertDialog : public UIDialog
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, subTitle)
    ZOR_FIELD(Label*, title)
    ZOR_FIELD(Label*, message)
    ZOR_FIELD(Label*, buttonLabel)

public:
    struct ShowOptions
    {
        QString SubTitle{};
        QString Title{};
        QString Message{};
        QString CloseText{};
        // Runs once the dialog has been dismissed; when empty, the button just closes it.
        std::function<void()> OnClick{};
    };

    void Show(const QString& text, const ShowOptions& options);
    Q_INVOKABLE void OnButtonClick();

private:
    std::function<void()> _action;
};

class UIConfirmDialog : public UIDialog
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, title)
    ZOR_FIELD(Label*, message)
    ZOR_FIELD(Label*, buttonYesLabel)
    ZOR_FIELD(Label*, buttonNoLabel)

public:
    struct ShowOptions
    {
        QString Title{};
        QString Message{};
        QString YesText{};
        QString NoText{};
        // Receives true for yes and false for no. A direct Dismiss leaves it uncalled.
        std::function<void(bool)> OnClick{};
    };

    void Show(const QString& text, const ShowOptions& options);
    Q_INVOKABLE void OnYesClick() { HandleClick(true); }
    Q_INVOKABLE void OnNoClick() { HandleClick(false); }

private:
    void HandleClick(bool yes);

    // Held from Show until the click.
    std::function<void(bool)> _action;
};

// Has no button handler of its own, so whoever opened it has to call Dismiss.
class UILoadingDialog : public UIDialog
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, title)
    ZOR_FIELD(Label*, message)
    ZOR_FIELD(Label*, description)

public:
    struct ShowOptions
    {
        QString Title{};
        QString Description{};
    };

    // Returns the dialog itself, for the caller to dismiss later. Without options, the title and
    // description stay as the template has them.
    UILoadingDialog* Show(const QString& text, const std::optional<ShowOptions>& options);
};

class UIProgressDialog : public UIDialog
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, title)
    ZOR_FIELD(Slider*, progressBar)
    ZOR_FIELD(Label*, message)

public:
    struct ShowOptions
    {
        QString Title{};
        QString Message{};
    };

    // Leaves the bar as it is; a starting value has to come through SetValue.
    UIProgressDialog* Show(const ShowOptions& options);
    void SetMessage(const QString& text) { message->SetText(text); }
    // Limited to 0 to 1, the slider's default range, so 1.3 shows a full bar. It bypasses MoveTo,
    // so moved is not emitted.
    void SetValue(double value) { progressBar->SetValue(std::clamp(value, 0.0, 1.0)); }
    double GetValue() const { return progressBar->Value(); }
};
