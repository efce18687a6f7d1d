#include "ui/forms/UIAutocomplete.h"

#include "platform/Stage.h"

#include <QScopedValueRollback>

void UIAutocomplete::SetOptions(const QStringList& options)
{
    if (!dropdown)
        return;
    dropdown->SetLabels(options);
    if (!IsFocusElsewhere())
        dropdown->Open(-1);
    else
        Collapse();
}

void UIAutocomplete::ClearOptions(bool hideDropdown)
{
    if (hideDropdown)
        Collapse();
    if (dropdown) {
        dropdown->SetHighlighted(-1);
        dropdown->SetLabels({});
    }
}

void UIAutocomplete::OnItemClicked(int /*index*/, const QString& text)
{
    ClearOptions(true);
    // What was typed just before the pick is out of date.
    _decounceCoroutine.Stop();
    {
        const QScopedValueRollback quiet(_disableTextChanged, true);
        SetSelectedText(text);
    }
    Q_EMIT selected(text);
}

void UIAutocomplete::SelectInput()
{
    if (inputField)
        inputField->Select();
}

void UIAutocomplete::SetSelectedText(const QString& text)
{
    if (inputField)
        inputField->SetText(text);
}

void UIAutocomplete::OnCreate()
{
    if (!inputField || !dropdown) {
        Log::Warning(QString("The autocomplete's %1 is missing.").arg(inputField ? "dropdown" : "inputField"));
        return;
    }
    ListenToInput();
    connect(inputField, &InputField::textChanged, this, &UIAutocomplete::OnTextChanged);
    connect(inputField, &InputField::selected, this, [this] { Guarded([this] { Q_EMIT inputSelected(); }); });
    connect(dropdown, &OptionList::picked, this,
        [this](int index) { OnItemClicked(index, dropdown->Labels().value(index)); });
    const auto closeWhenLeft = [this] {
        if (IsFocusElsewhere())
            Collapse();
    };
    connect(&Stage::Instance(), &QQuickWindow::activeFocusItemChanged, this, closeWhenLeft, Qt::QueuedConnection);
}

void UIAutocomplete::OnPointerDown(const PointerEvent& pointer)
{
    if (IsExpanded() && !ContainsPoint(inputField, pointer.position)
        && !ContainsPoint(dropdown->sheet, pointer.position))
        Collapse();
}

// Gets the keys that the text field passes on.
void UIAutocomplete::keyPressEvent(QKeyEvent* event)
{
    if (dropdown && !IsExpanded() && event->key() == Qt::Key_Down)
        dropdown->Open(0);
    else
        event->setAccepted(dropdown && dropdown->HandleKey(*event));
}

void UIAutocomplete::OnTextChanged()
{
    if (_disableTextChanged)
        return;
    _decounceCoroutine.Stop();
    // Also when the form is hidden meanwhile: its owner must not be left with an older text.
    _decounceCoroutine = WhileAlive().DelayAction(debounceTime, [this] { Q_EMIT textChanged(this, SelectedText()); });
}

// A finger on the list takes the focus from the field too, but gives it to no other control.
bool UIAutocomplete::IsFocusElsewhere() const
{
    const QQuickItem* focused = Stage::Instance().activeFocusItem();
    return focused && focused->activeFocusOnTab() && !isAncestorOf(focused);
}

void UIAutocomplete::Collapse() const
{
    if (dropdown)
        dropdown->Close();
}
