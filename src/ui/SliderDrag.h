// Tells when the user takes hold of a slider, and at which value it is let go.
#pragma once

#include "ui/controls/Slider.h"

class SliderDrag : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Slider*, slider)

public:
    double SliderValue() const { return slider ? slider->Value() : 0; }

Q_SIGNALS:
    // Before the press changes the value.
    void BeginDrag();
    void EndDrag(double val);

protected:
    void OnCreate() override
    {
        if (!slider) {
            Log::Warning("SliderDrag has no slider.");
            return;
        }
        connect(slider, &Slider::pressedChanged, this, [this] {
            if (slider->Pressed())
                Q_EMIT BeginDrag();
            else
                Q_EMIT EndDrag(SliderValue());
        });
    }
};
