// Lets a label's text appear letter by letter. However long the text, it is all there within two seconds.
#pragma once

#include "ui/controls/Label.h"

class Typewriter : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, label)

public:
    Q_INVOKABLE void Type();

Q_SIGNALS:
    // Comes as the label is cleared, and again with the first letter.
    void typing();
    void finished();

protected:
    void OnDisable() override { label->SetRevealed(-1); }
};
