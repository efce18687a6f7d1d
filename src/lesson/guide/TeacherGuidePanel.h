// The side panel with the teacher's notes for the current part, in a text size of her choosing.
#pragma once

#include "core/Singleton.h"
#include "lesson/SidePanel.h"
#include "lesson/guide/TeacherGuide.h"
#include "ui/controls/Label.h"

// One block of text in the list.
class TeacherGuideItem : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, content)

public:
    // Gives the block's height.
    double Create(const QString& value, double fontSize);
    QString Text() const { return content->Text(); }
    void Clear();

    // It holds an entry of the current part.
    bool IsUsed = false;
};

class TeacherGuidePanel : public SidePanel, public Singleton<TeacherGuidePanel>
{
    Q_OBJECT
    QML_ELEMENT
    // A layout can only set properties that start with a small letter.
    Q_PROPERTY(QQuickItem* guidedScrollRect MEMBER GuidedScrollRect)
    Q_PROPERTY(TeacherGuide* guidedDetector MEMBER GuidedDetector)
    Q_PROPERTY(SceneObject* guidedButton MEMBER GuidedButton)
    Q_PROPERTY(SceneObject* guidedPanel MEMBER GuidedPanel)
    Q_PROPERTY(QQmlComponent* guidedItem MEMBER GuidedItem)
    Q_PROPERTY(QQuickItem* guidedParent MEMBER GuidedParent)
    Q_PROPERTY(Label* guideTitle MEMBER GuideTitle)
    Q_PROPERTY(SceneObject* lessonGuided MEMBER LessonGuided)
    // The centre of the sliding sheet, from the left edge of the screen.
    ZOR_FIELD(double, shownX, 280)
    ZOR_FIELD(double, hiddenX, -280)

public:
    static constexpr int FONT_SIZE_MIN = 18;
    static constexpr int FONT_SIZE_MAX = 64;

    // Rebuilds the guide for the current part, and shows the button when that part has one.
    void Load();
    void Show();
    void HideGuide();
    void HideNoAnimation();
    Q_INVOKABLE void IncreaseGuideFontsize() { ChangeFontSize(+1); }
    Q_INVOKABLE void DecreaseGuideFontsize() { ChangeFontSize(-1); }

    // Stays from part to part.
    double currentGuideFontSize = 24;
    QQuickItem* GuidedScrollRect = nullptr;
    TeacherGuide* GuidedDetector = nullptr;
    SceneObject* GuidedButton = nullptr;
    SceneObject* GuidedPanel = nullptr;
    QQmlComponent* GuidedItem = nullptr;
    QQuickItem* GuidedParent = nullptr;
    Label* GuideTitle = nullptr;
    SceneObject* LessonGuided = nullptr;
    // Every block ever made, in the list's order. Those in use come first.
    QList<TeacherGuideItem*> guideItems;
    bool guideEnabled = false;

private:
    TeacherGuideItem* FreeItem();
    void ChangeFontSize(int step);
    void FitList(double total) const;

    bool _guideShowing = false;
};
