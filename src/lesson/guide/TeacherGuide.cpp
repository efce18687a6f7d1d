/*
 * Pointer moves and button clicks open the guide, and opening starts a routine that looks once a
 * second whether the guide is still held. While it is held the countdown is refilled; otherwise it
 * falls until the guide closes.
 */
#include "lesson/guide/TeacherGuide.h"

#include "lesson/LessonScene.h"
#include "platform/Stage.h"

void TeacherGuide::OnCreate()
{
    _button = findChild<QQuickItem*>("GuideButton");
    _panel = findChild<QQuickItem*>("GuidePanel");
}

bool TeacherGuide::Covers(QPointF position) const
{
    return ContainsPoint(_button, position) || ContainsPoint(_panel, position);
}

void TeacherGuide::OnPointerMove(const PointerEvent& pointer)
{
    // A finger never counts as a mouse on the button, so a touch leaves opening and closing to the
    // click.
    _mouseOnButton = !pointer.touch && ContainsPoint(_button, pointer.position);
    if (Covers(pointer.position))
        countDownHide = GraceSeconds;
    // The open outline lies over the button.
    if (_mouseOnButton && !OutlinePanel::Instance->IsShowing())
        Open();
}

// The mouse has opened the guide on its way to the button, so its click must not close it again.
void TeacherGuide::OnButtonClick()
{
    if (viewGuide->IsActive() && !_mouseOnButton)
        Close();
    else
        Open();
}

void TeacherGuide::Open()
{
    if (!checkGuide || viewGuide->IsActive())
        return;
    countDownHide = GraceSeconds;
    viewGuide->SetActive(true);
    TeacherGuidePanel::Instance->Show();
    _hideRoutine.Stop();
    _hideRoutine = StartRoutine(HideWhenLeft());
}

void TeacherGuide::Close()
{
    _hideRoutine.Stop();
    TeacherGuidePanel::Instance->HideGuide();
    viewGuide->SetActive(false);
}

bool TeacherGuide::IsHeld() const
{
    const QQuickItem* focused = Stage::Instance().activeFocusItem();
    const bool hasKeyboard = focused && focused->isVisible() && isAncestorOf(focused);
    return viewGuide->IsActive() && (hasKeyboard || Covers(Stage::Instance().PointerPosition()));
}

Routine TeacherGuide::HideWhenLeft()
{
    while (countDownHide > 0) {
        co_await Seconds(1);
        // After the last look that found it held the count is 2; the next two looks make it 1 and
        // 0, and the loop ends.
        countDownHide = IsHeld() ? GraceSeconds : countDownHide - 1;
    }
    Close();
}
