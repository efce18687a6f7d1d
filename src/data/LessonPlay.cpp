#include "data/LessonPlay.h"

#include "core/FileUtil.h"

std::optional<QString> LessonPlay::PartFolder(const LessonPart& part) const
{
    // The folder is what an empty name within it gives, so that it and its files follow one rule.
    const auto folder = PartFile(part, {});
    return folder ? std::optional<QString>(*folder + '/') : std::nullopt;
}

std::optional<QString> LessonPlay::PartFile(const LessonPart& part, const QString& name) const
{
    // A part's path is always relative, even when its author began it with a "/", and so is a name within it. A name
    // may reach into another part's folder, but not out of the lesson's.
    return FileUtil::Confine(path, "./" + part.path + '/' + name);
}
