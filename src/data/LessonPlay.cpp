#include "data/LessonPlay.h"

#include "core/FileUtil.h"

std::optional<QString> LessonPlay::PartFolder(const LessonPart& part) const
{
    // A part's path is always relative, even when its author began it with a "/".
    const auto folder = FileUtil::Confine(path, "./" + part.path);
    return folder ? std::optional<QString>(*folder + '/') : std::nullopt;
}
