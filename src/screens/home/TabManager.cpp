/*
 * Runs the home screen's tabs: it reads grades, topics and lessons from the repositories once at
 * the start, fills the two pickers, and then asks the current tab's panel to load whenever a tab,
 * a picker or the search changes. The panels read the lesson cache kept here. Switching tab or
 * picker also clears the search, and clearing it reloads the panel through the text field's
 * signal, so callers load only when ClearSearch returns false.
 */
#include "screens/home/TabManager.h"

#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "platform/Stores.h"
#include "screens/home/LessonLists.h"
#include "services/AppManager.h"
#include "services/AudioManager.h"

namespace {

// A tab's name must equal one of these, or LoadPanelData loads nothing for it.
constexpr auto LessonTabName = "lesson";
constexpr auto TopicTabName = "topic";

// The school level whose topics the current user is offered, as text.
QString TopicLevelCode()
{
    // These roles look after a whole school level, whatever grade their users teach.
    static const QHash<int, int> levelOfRole{{18, 1}, {19, 2}, {21, 3}, {20, 5}, {22, ThematicRepository::EveryLevel}};
    constexpr auto NothingStored = "-2";

    if (AppManager::Instance->isOfflineMode()) {
        // The default marks a missing entry, so a stored empty text is still returned as it is.
        // With nothing stored, the user's role and grade decide, as they do online.
        QString stored = SaveStore().Load(AppConstants::S3LastSchoolLevel, NothingStored);
        if (stored != NothingStored)
            return stored;
    }
    const ZORUser* user = AppManager::Instance->GetUser();
    if (!user)
        return {};
    if (levelOfRole.contains(user->role_id))
        return QString::number(levelOfRole.value(user->role_id));
    return GradeRepository::Instance().FindOneById(user->grade_id).value_or(Grade()).id_school_levels;
}

} // namespace

void TabManager::OnStart()
{
    gradeDropdown->SetActive(true);
    searchInput->SetActive(true);

    // A table that cannot be read leaves its picker or its list empty, and the tabs still work.
    Guarded([this] { FilterAvailableGrades(); });
    gradeDropdown->SetOptions(UISelect::OptionsOf(availableGrades));
    Guarded([this] { FilterAvailableThematics(); });
    topicDropdown->SetOptions(UISelect::OptionsOf(availableThematics));
    Guarded([this] { LoadCachedLessons(); });

    // Connected after the pickers are filled, so filling them cannot call these handlers before
    // the lessons are cached.
    connect(searchInput, &InputField::submitted, this, &TabManager::OnInputSubmit);
    connect(searchInput, &InputField::textChanged, this, [this] { OnInputChanged(searchInput->Text()); });
    connect(gradeDropdown, &UISelect::OnChange, this, &TabManager::OnSelectChange);
    connect(topicDropdown, &UISelect::OnChange, this, &TabManager::OnTopicSelectChange);
    for (int i = 0; i < tabs.size(); ++i)
        connect(tabs[i]->button, &Button::clicked, this, [this, i] { OnTabClick(i); });
    // The first tab opens by the same path as a click, which also creates its panel and loads it.
    OnTabClick(0);
}

void TabManager::FilterAvailableGrades()
{
    const AppManager& app = *AppManager::Instance;
    const UserPermission permission = app.GetUserPermission();
    std::vector<Grade> all = GradeRepository::Instance().FindAll();
    if (permission != UserPermission::ADMIN)
        std::erase_if(all, [](const Grade& grade) { return !grade.visible; });

    availableGrades = all;
    if (permission == UserPermission::ADMIN || permission == UserPermission::CUSTOM)
        return;

    // A role that names no grades is limited to the user's own: with grade 4 the list becomes just
    // 4.
    RoleOption allowed = app.GetUserRole()->GetOptional().value_or(RoleOption());
    if (allowed.grades.empty())
        allowed.grades = {app.GetUserGradeId()};
    std::erase_if(availableGrades, [&](const Grade& grade) { return !allowed.IsGradeAvailble(grade.id); });
    // If no permitted grade is visible, the first visible one is offered, so the picker is not
    // empty.
    if (availableGrades.empty() && !all.empty())
        availableGrades = {all.front()};
}

void TabManager::FilterAvailableThematics()
{
    bool isNumber = false;
    // The text "2" selects level 2; an empty or non-numeric code clears isNumber and selects every
    // level.
    const int level = TopicLevelCode().toInt(&isNumber);
    availableThematics
        = ThematicRepository::Instance().FindBySchoolLevel(isNumber ? level : ThematicRepository::EveryLevel);
}

void TabManager::LoadCachedLessons()
{
    _cachedLessons.clear();
    for (const Lesson& lesson : LessonRepository::Instance().FindAll()) {
        // The state is left out because LessonList sets it for the current user at each load.
        _cachedLessons.push_back({.id = lesson.id,
            .name = lesson.name,
            .grade_id = lesson.grade_id,
            .thematic_id = lesson.thematic_id,
            .is_public = lesson.is_public,
            .order = lesson.order,
            .stt = lesson.stt,
            .checked = lesson.checked});
    }
}

void TabManager::OnTabClick(int index)
{
    for (int i = 0; i < tabs.size(); ++i) {
        Tab& tab = *tabs[i];
        const bool selected = i == index;
        tab.activeImg->SetActive(selected);
        tab.inactiveImg->SetActive(!selected);
        // A tab's content is created the first time it is selected, and after that only shown or
        // hidden.
        if (tab.spawnedContent)
            tab.spawnedContent->SetActive(selected);
        else if (selected)
            tab.spawnedContent = Instantiate(tab.contentTemplate, contentParent);
    }
    // Must be set before ClearSearch, because the reload that it triggers asks for the current
    // tab's name.
    currentIndex = index;

    const bool reloaded = ClearSearch();
    const bool byGrade = GetCurrentTabName() == LessonTabName;
    gradeDropdown->SetActive(byGrade);
    topicDropdown->SetActive(!byGrade);
    searchInput->SetActive(true);
    if (!reloaded)
        byGrade ? LoadLessonPanel() : LoadTopicPanel();
    AudioManager::Instance->PlayTapSound();
}

QString TabManager::GetCurrentTabName() const
{
    // An index outside the list gives null, and so an empty name.
    const Tab* tab = tabs.value(currentIndex);
    return tab ? tab->name : QString();
}

void TabManager::LoadPanelData()
{
    if (GetCurrentTabName() == LessonTabName)
        LoadLessonPanel();
    else if (GetCurrentTabName() == TopicTabName)
        LoadTopicPanel();
}

void TabManager::LoadLessonPanel()
{
    // The panel does not exist until its tab has been opened; until then there is nothing to load.
    if (auto* panel = FindIn<LessonPanel>(contentParent))
        panel->LoadLessons(gradeDropdown->GetValue<int>(), searchInput->Text());
}

void TabManager::LoadTopicPanel()
{
    if (auto* panel = FindIn<TopicPanel>(contentParent))
        panel->LoadLessons(topicDropdown->GetValue<int>(), searchInput->Text());
}

void TabManager::OnInputSubmit()
{
    LoadPanelData();
}

void TabManager::OnInputChanged(const QString& text)
{
    // Typing alone does not search; that waits for the submit. Emptying the field brings the full
    // list back at once.
    if (text.isEmpty())
        LoadPanelData();
}

void TabManager::OnSelectChange()
{
    // One load is enough: if a search was cleared, the text change has already caused it.
    if (!ClearSearch())
        LoadLessonPanel();
}

void TabManager::OnTopicSelectChange()
{
    if (!ClearSearch())
        LoadTopicPanel();
}

bool TabManager::ClearSearch()
{
    if (searchInput->Text().isEmpty())
        return false;
    // This fires textChanged, whose handler reloads the current panel. The true below tells the
    // caller not to load it again.
    searchInput->SetText("");
    return true;
}
