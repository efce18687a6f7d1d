/*
 * Reads and updates a role's options and a teacher's progress, both stored as JSON text in a
 * column. ParseColumn gives nullopt for blank text silently and for unreadable text with a
 * warning; GetOptional passes that on, while LessonLearned::FromJson turns it into an empty
 * record.
 */
#include "data/UserRecords.h"

#include "core/StringUtil.h"
#include "platform/Log.h"

#include <algorithm>

namespace {

bool HoldsId(const std::vector<int>& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

template <class T>
std::optional<T> ParseColumn(const QString& text, const char* column)
{
    if (StringUtil::IsNullOrEmpty(text))
        return std::nullopt;
    auto parsed = Json::Parse<T>(text);
    if (!parsed)
        Log::Warning(QString("The stored '%1' text is unreadable, and counts as empty.").arg(column));
    return parsed;
}

} // namespace

bool RoleOption::IsLessonAvailble(int lessonId) const
{
    return HoldsId(lesson, lessonId);
}

bool RoleOption::IsGradeAvailble(int gradeId) const
{
    return HoldsId(grades, gradeId);
}

bool RoleOption::IsThematicAvailble(int thematicId) const
{
    return HoldsId(thematics, thematicId);
}

std::optional<RoleOption> Role::GetOptional() const
{
    // Other permissions return before the text is parsed, so a bad text there logs no warning.
    if (permission != UserPermission::CUSTOM && permission != UserPermission::TEACHER)
        return std::nullopt;
    return ParseColumn<RoleOption>(optional, "optional");
}

LessonLearned LessonLearned::FromJson(const QString& text)
{
    return ParseColumn<LessonLearned>(text, "lessons").value_or(LessonLearned());
}

QString LessonLearned::ToJson() const
{
    return Json::Write(*this);
}

bool LessonLearned::IsCompletedLesson(int lessonId) const
{
    return HoldsId(lessons, lessonId);
}

void LessonLearned::PushCompletedLesson(int lessonId, bool last)
{
    // A repeated lesson keeps its first place: pushing 3 onto 3, 5 leaves 3, 5, yet `last` can
    // still set last_lesson to 3.
    if (!IsCompletedLesson(lessonId))
        lessons.push_back(lessonId);
    if (last)
        last_lesson = lessonId;
}
