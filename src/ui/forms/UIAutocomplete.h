// A text field with a list of suggestions. Its owner supplies them when the typed text has settled, and a picked
// one replaces the text. UIAutocompleteLayout.qml is its ready layout.
#pragma once

#include "ui/controls/InputField.h"
#include "ui/forms/OptionList.h"

class UIAutocomplete : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The quiet seconds before textChanged.
    ZOR_FIELD(double, debounceTime, 0.3)
    ZOR_FIELD(InputField*, inputField)
    ZOR_FIELD(OptionList*, dropdown)

public:
    // Shows them, unless there is none or the keyboard has gone on to another control.
    void SetOptions(const QStringList& options);
    void ClearOptions(bool hideDropdown);
    void OnItemClicked(int index, const QString& text);
    Q_INVOKABLE void SelectInput();
    QString SelectedText() const { return inputField ? inputField->Text() : QString(); }
    // A text that differs is reported like typing.
    void SetSelectedText(const QString& text);
    bool IsExpanded() const { return dropdown && dropdown->IsActive(); }

    // A layout handles `textChanged` as onTextChanged, and so on.
Q_SIGNALS:
    // The text has settled. A pick does not count.
    void textChanged(UIAutocomplete* autocomplete, const QString& text);
    // The field got the focus.
    void inputSelected();
    // A suggestion was picked.
    void selected(const QString& text);

protected:
    void OnCreate() override;
    void OnDisable() override { Collapse(); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnTextChanged();
    bool IsFocusElsewhere() const;
    void Collapse() const;

    Task _decounceCoroutine;
    bool _disableTextChanged = false;
};
