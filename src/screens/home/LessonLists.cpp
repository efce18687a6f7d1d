/*
 * Turns the lessons cached by TabManager into the rows of one list. LoadLessons picks the lessons
 * of a grade or topic, works out each one's state for the current user, makes a row from it and
 * replaces the whole model at once. The Kind given by the derived panel supplies the key, the
 * permission check and the state of unpublished lessons, so both lists share this path. A click
 * takes the lesson back from its row and plays it.
 */
#include "screens/home/LessonLists.h"

#include "core/FileUtil.h"
#include "core/StringUtil.h"
#include "screens/home/TabManager.h"
#include "services/AppManager.h"
#include "services/StudyManager.h"

namespace {

// These values tie roleNames to data, so a new role needs an entry in both. IconSlot below indexes
// the icons list and must keep its order.
enum RowRole { NameRole = Qt::UserRole, NumberRole, StandingRole, BackgroundRole, LockRole, CheckRole, PenRole };
enum IconSlot { LockIcon, CheckIcon, PenIcon };

// Some keyboards send a letter and its marks apart; they must still find the composed letter.
QString ForSearch(const QString& text)
{
    return text.normalized(QString::NormalizationForm_C).toLower();
}

} // namespace

void LessonRows::Replace(std::vector<Row> rows)
{
    // Views drop what they know of the rows between these two calls, so _rows may change only
    // there.
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

QHash<int, QByteArray> LessonRows::roleNames() const
{
    return {{NameRole, "name"}, {NumberRole, "stt"}, {StandingRole, "standing"}, {BackgroundRole, "background"},
        {LockRole, "lock"}, {CheckRole, "check"}, {PenRole, "pen"}};
}

QVariant LessonRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Row& row = _rows[index.row()];
    switch (role) {
    case NameRole:
        return row.item.name;
    case NumberRole:
        return row.item.stt;
    case StandingRole:
        return int(row.item.state);
    case BackgroundRole:
        return row.background;
    case LockRole:
        return row.lock;
    case CheckRole:
        return row.check;
    case PenRole:
        return row.pen;
    default:
        return {};
    }
}

void LessonList::OnCreate()
{
    // A copy taken once: a later change of user or progress does not reach this list.
    if (const ZORUser* user = AppManager::Instance->GetUser()) {
        userData = *user;
        lessonLearned = *AppManager::Instance->GetLearnedLesson();
    }
}

void LessonList::LoadLessons(int listId, const QString& searchText)
{
    if (!TabManager::Instance || TabManager::Instance->Lessons().empty()) {
        _kind.log("⚠ Chưa có dữ liệu cache, cần gọi API trước.");
        return;
    }
    const Role* role = AppManager::Instance->GetUserRole();
    const RoleOption options = role ? role->GetOptional().value_or(RoleOption()) : RoleOption();

    std::vector<LessonRows::Row> rows;
    // The pointers lead into TabManager's cache, so the state is written there too. It must be set
    // before MakeRow, which copies the lesson and picks the marks by its state.
    for (LessonItem* lesson : Choose(TabManager::Instance->Lessons(), listId, searchText)) {
        lesson->state = StateOf(*lesson, options);
        rows.push_back(MakeRow(*lesson, rows.size()));
    }
    SetSearched(!StringUtil::IsNullOrEmpty(searchText));
    _rows.Replace(std::move(rows));
}

std::vector<LessonItem*> LessonList::Choose(std::vector<LessonItem>& cache, int listId, const QString& searchText) const
{
    if (listId <= 0)
        return {};
    // Someone without a user record counts as a trial user and finds only lessons whose is_public
    // is 1.
    const bool trial = !userData || userData->role_id == Role::TrialId;
    const QString wanted = StringUtil::IsNullOrEmpty(searchText) ? QString() : ForSearch(searchText);

    std::vector<LessonItem*> chosen;
    for (LessonItem& lesson : cache) {
        if (lesson.*_kind.listKey == listId && (!trial || lesson.is_public == 1)
            && (wanted.isEmpty() || ForSearch(lesson.name).contains(wanted)))
            chosen.push_back(&lesson);
    }
    // Lessons with the same stt keep their order in the cache.
    std::ranges::stable_sort(chosen, {}, &LessonItem::stt);
    return chosen;
}

LessonState LessonList::StateOf(const LessonItem& lesson, const RoleOption& options) const
{
    // Offline, only the presence of the lesson's zip counts; permission and completion are not
    // looked at.
    if (!AppManager::Instance->connectionInternet())
        return FileUtil::FileExists(lesson.ZipPath()) ? LessonState::AVAILABLE : LessonState::LOCKED;

    const LessonState open = IsLessonCompleted(lesson.id) ? LessonState::COMPLETED : LessonState::AVAILABLE;
    switch (AppManager::Instance->GetUserPermission()) {
    case UserPermission::ADMIN:
        return lesson.is_public != 0 ? open : LessonState::PRIVATE;
    case UserPermission::LEADER:
    case UserPermission::TEACHER:
        return lesson.is_public != 0 ? open : _kind.unpublished;
    case UserPermission::CUSTOM:
        // Either a right to the whole grade or topic or one to this single lesson is enough, and
        // is_public plays no part.
        const bool allowed
            = (options.*_kind.isListAllowed)(lesson.*_kind.listKey) || options.IsLessonAvailble(lesson.id);
        return allowed ? open : LessonState::LOCKED;
    }
    // The server may send a permission that this version does not know.
    return lesson.state;
}

LessonRows::Row LessonList::MakeRow(const LessonItem& lesson, size_t index) const
{
    const auto mark = [this](IconSlot slot, bool active) {
        // A slot beyond the end of the list gives null, and so an empty picture key.
        const Icon* icon = icons.value(slot);
        return icon ? icon->Image(active) : QString();
    };
    const bool admin = AppManager::Instance->GetUserPermission() == UserPermission::ADMIN;
    const bool unpublished = lesson.state == LessonState::PRIVATE;
    // Rows alternate by their place in the result, so row 0 is white and row 1 gray even after a
    // search. Admins get the pen instead of the lock; for others a private lesson shows the same
    // active lock as a locked one.
    return {.item = lesson,
        .background = index % 2 == 0 ? whiteBackground : grayBackground,
        .lock = admin ? QString() : mark(LockIcon, unpublished || lesson.state == LessonState::LOCKED),
        .check = mark(CheckIcon, lesson.state == LessonState::COMPLETED),
        .pen = admin ? mark(PenIcon, unpublished) : QString()};
}

bool LessonList::IsLessonCompleted(int lessonId) const
{
    return userData && lessonLearned.IsCompletedLesson(lessonId);
}

void LessonList::OnRowClick(int index)
{
    // at() throws for an index outside the current rows, so the lookup stays inside Guarded.
    Guarded([&] { OnLessonClick(ConvertToLesson(_rows.All().at(index).item)); });
}

void LessonList::OnLessonClick(const Lesson& lesson)
{
    StudyManager::Instance->PlayLesson(lesson);
}
