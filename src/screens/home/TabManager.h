// The home screen's two tabs, with their pickers, the search field, and the lessons that both lists choose from.
#pragma once

#include "core/Singleton.h"
#include "data/Lesson.h"
#include "data/ReferenceRecords.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/forms/UISelect.h"

class HomeTab : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "lesson" or "topic".
    ZOR_FIELD(QString, name)
    ZOR_FIELD(Button*, button)
    ZOR_FIELD(SceneObject*, activeImg)
    ZOR_FIELD(SceneObject*, inactiveImg)
    ZOR_FIELD(QQmlComponent*, contentTemplate)

public:
    // None until the tab is first selected.
    QPointer<SceneObject> spawnedContent;
};

class TabManager : public SceneObject, public Singleton<TabManager>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_LIST(HomeTab, tabs)
    ZOR_FIELD(QQuickItem*, contentParent)
    ZOR_FIELD(UISelect*, gradeDropdown)
    ZOR_FIELD(UISelect*, topicDropdown)
    ZOR_FIELD(InputField*, searchInput)

public:
    using Tab = HomeTab;

    int currentIndex = -1;
    std::vector<Grade> availableGrades;
    std::vector<Thematic> availableThematics;

    // Every stored lesson. The lists write the states into them.
    std::vector<LessonItem>& Lessons() { return _cachedLessons; }
    void OnTabClick(int index);
    // Fills the selected tab's list again.
    Q_INVOKABLE void LoadPanelData();
    void LoadLessonPanel();
    void LoadTopicPanel();
    // None when no tab is selected.
    QString GetCurrentTabName() const;

protected:
    void OnStart() override;

private:
    void FilterAvailableGrades();
    void FilterAvailableThematics();
    void LoadCachedLessons();

    void OnInputSubmit();
    void OnInputChanged(const QString& text);
    void OnSelectChange();
    void OnTopicSelectChange();
    // False when it was empty already. Emptying it reloads the list.
    bool ClearSearch();

    std::vector<LessonItem> _cachedLessons;
};
