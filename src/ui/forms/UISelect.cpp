/*
 * Keeps a list of options and the index of the selected one, and lets the drop-down only show
 * labels and return a row. Picks, SetValue and SetOptions all end in SetIndex, which updates the
 * text and decides whether the change is reported. Expand and Collapse work the list, and borrowed
 * keyboard focus is given back when it closes.
 */
#include "ui/forms/UISelect.h"

void UISelect::SetOptions(QList<Option> options)
{
    if (!dropdown) {
        Log::Warning("No dropdown");
        return;
    }
    Collapse();
    // The identity is copied, because the list that holds it is replaced next.
    const auto selected = _options.isEmpty() ? nullptr : _options[_index].Identity;
    _options = std::move(options);
    // If the old option is gone, kept stays 0 and equals this index, so SetIndex sees no move and
    // reports none.
    _index = 0;
    QStringList labels;
    int kept = 0;
    for (const Option& option : std::as_const(_options)) {
        if (option.Identity == selected)
            kept = int(labels.size());
        labels.append(option.Label);
    }
    dropdown->SetLabels(labels);
    SetIndex(kept);
}

void UISelect::SetValue(const QVariant& value)
{
    for (int i = 0; i < _options.size() && !value.isNull(); ++i) {
        QVariant converted = _options[i].Value;
        // The option's copy is converted, not the value sought: an option holding 5 matches the
        // text "5". A null value skips the loop and selects the first option.
        if (converted.convert(value.metaType()) && converted == value) {
            SetIndex(i);
            return;
        }
    }
    SetDefaultValue();
}

void UISelect::OnCreate()
{
    if (!dropdown) {
        Log::Warning("The select's dropdown is missing.");
        return;
    }
    connect(this, &Button::clicked, this, &UISelect::Expand);
    connect(this, &UISelect::OnChange, this, &UISelect::changed);
    connect(dropdown, &OptionList::picked, this, &UISelect::SetIndex);
    connect(dropdown, &OptionList::closed, this, [this] {
        // The flag is cleared before the focus goes, so one loan is returned once.
        if (std::exchange(_focusBorrowed, false))
            setFocus(false);
    });
}

void UISelect::keyPressEvent(QKeyEvent* event)
{
    // While the list is closed, down opens it and other keys act as on a button. While it is open,
    // space picks like return.
    if (!IsExpanded() && event->key() == Qt::Key_Down)
        Expand();
    else if (!IsExpanded())
        UIButton::keyPressEvent(event);
    else if (event->key() == Qt::Key_Space && !event->isAutoRepeat())
        dropdown->Pick(dropdown->Highlighted());
    else
        dropdown->HandleKey(*event);
}

void UISelect::focusOutEvent(QFocusEvent* event)
{
    UIButton::focusOutEvent(event);
    // Qt is in the middle of moving the focus, and closing would move it again.
    DelayAction(0, [this] {
        // The focus may have come back by now, and then the list stays open.
        if (!hasActiveFocus())
            Collapse();
    });
}

void UISelect::SetIndex(int index)
{
    // The index is stored before any signal, so listeners already read the new one.
    const bool moved = std::exchange(_index, index) != index;
    SetText(_options.isEmpty() ? QString() : _options[index].Label);
    Q_EMIT indexChanged();
    // Choosing the current entry again refreshes the text but is not reported.
    if (moved && _reportsChanges)
        OnValueChanged(index);
}

void UISelect::OnValueChanged(int index)
{
    Q_EMIT OnChange(index < _options.size() ? std::optional(_options[index]) : std::nullopt);
}

void UISelect::Expand()
{
    if (!dropdown)
        return;
    dropdown->Open(_index);
    // Open refuses an empty list, and then no focus is taken.
    if (IsExpanded() && !hasActiveFocus()) {
        _focusBorrowed = true;
        forceActiveFocus(Qt::PopupFocusReason);
    }
}

void UISelect::Collapse() const
{
    if (dropdown)
        dropdown->Close();
}
