// A text field as behaviour sees it; InputField.qml and InputArea.qml draw it.
#pragma once

#include "platform/SceneObject.h"

class InputField : public SceneObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldBase)
    // Changes as the teacher types, and when the code sets it.
    ZOR_STATE(QString, text, Text)
    // Shows dots in place of the characters.
    ZOR_STATE(bool, password, Password)
    // The item that takes the keys.
    ZOR_FIELD(QQuickItem*, editor)

public:
    // Gives it the focus, ready for typing.
    Q_INVOKABLE void Select() { editor->forceActiveFocus(Qt::OtherFocusReason); }
    bool IsSelected() const { return editor->hasActiveFocus(); }

Q_SIGNALS:
    // It got the focus.
    void selected();
    // Return was pressed in a single-line field.
    void submitted();
};
