// A drop-down whose entries carry values, usually record ids. Its `text` is the label of the selected entry.
// UISelectLayout.qml is its ready layout.
#pragma once

#include "ui/controls/Button.h"
#include "ui/forms/OptionList.h"

class UISelect : public UIButton
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(OptionList*, dropdown)
    Q_PROPERTY(int index READ Index NOTIFY indexChanged)

public:
    struct Option
    {
        QVariant Value;
        QString Label;
        // Shared by the copies of one option. It tells that option from a new one with an equal value.
        std::shared_ptr<const void> Identity = std::make_shared<char>();
    };

    // One option for each record, with its `id` and its `name`.
    static QList<Option> OptionsOf(const auto& records)
    {
        QList<Option> options;
        for (const auto& record : records)
            options.append({record.id, record.name});
        return options;
    }

    const QList<Option>& Options() const { return _options; }
    // The selection stays when the list holds that very option (or a copy). Otherwise the first entry is selected,
    // without OnChange.
    void SetOptions(QList<Option> options);
    // Selects the first option that equals `value` once converted to its type, or else the first of all.
    void SetValue(const QVariant& value);
    void SetDefaultValue() { SetIndex(0); }
    int Index() const { return _index; }
    bool IsExpanded() const { return dropdown && dropdown->IsActive(); }

    // With nothing selected an int gives 0, and a std::optional<int> none.
    template <class T>
    T GetValue() const
    {
        if (_options.isEmpty())
            return T();
        if constexpr (requires(T optional) { optional.has_value(); })
            return GetValue<typename T::value_type>();
        else
            return _options[_index].Value.template value<T>();
    }

Q_SIGNALS:
    // Another entry was selected, by the user or by SetValue; not before the select has first been shown.
    // A layout handles this as `onChanged`.
    void OnChange(const std::optional<UISelect::Option>& option);
    void changed();
    void indexChanged();

protected:
    void OnCreate() override;
    void OnStart() override { _reportsChanges = true; }
    void OnDisable() override { Collapse(); }
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void SetIndex(int index);
    void OnValueChanged(int index);
    void Expand();
    void Collapse() const;

    QList<Option> _options;
    int _index = 0;
    bool _reportsChanges = false;
    // A tap lends it the keyboard only for as long as its list is open.
    bool _focusBorrowed = false;
};
