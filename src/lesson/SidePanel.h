// What the outline and the teacher's guide share: a sheet that slides in from an edge of the screen and out again.
#pragma once

#include "platform/SceneObject.h"

class SidePanel : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS

protected:
    // Each replaces the slide that is under way.
    void Slide(SceneObject* sheet, double x)
    {
        _slide.Stop();
        _slide = Play(MoveX(sheet, x, SlideTime));
    }
    void Put(SceneObject* sheet, double x)
    {
        _slide.Stop();
        sheet->SetLocalX(x);
    }

private:
    static constexpr double SlideTime = 0.25;

    Task _slide;
};
