// Opens the teacher's guide when the mouse reaches its button, and closes it a second or two after the pointer has left
// both the button and the panel. The last touch counts as a pointer at rest and so does the keyboard's focus, which
// leaves time to read; a finger or a key opens the guide by pressing the button, and closes it the same way.
#pragma once

#include "platform/SceneObject.h"

class TeacherGuide : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // Active while the guide is open.
    ZOR_FIELD(SceneObject*, viewGuide)

public:
    TeacherGuide() { ListenToInput(); }

    void SetGuideable(bool guide) { checkGuide = guide; }
    // Whether the guide's button or panel lies at that point of the window.
    bool Covers(QPointF position) const;
    Q_INVOKABLE void OnButtonClick();
    Q_INVOKABLE void Close();

    // The seconds of grace left before the guide hides.
    int countDownHide = GraceSeconds;
    bool checkGuide = false;

protected:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& pointer) override { OnPointerMove(pointer); }
    void OnPointerMove(const PointerEvent& pointer) override;

private:
    static constexpr int GraceSeconds = 2;

    void Open();
    bool IsHeld() const;
    Routine HideWhenLeft();

    QQuickItem* _button = nullptr;
    QQuickItem* _panel = nullptr;
    bool _mouseOnButton = false;
    Task _hideRoutine;
};
