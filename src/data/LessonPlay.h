// The content of an unpacked lesson, as its config.json describes it.
#pragma once

#include "platform/Json.h"

// The teacher's notes for one part.
struct LessonGuide
{
    QString title{};
    QStringList contents{};
};
BOOST_DESCRIBE_STRUCT(LessonGuide, (), (title, contents))

struct LessonPart
{
    // "PhotoSlide", "Video", "Photoslide&Video" or a game's code.
    QString type{};
    // As the package gives it: reach the folder through LessonPlay::PartFolder, its files through PartFile.
    QString path{};
    QString title{};
    QString outline{};
    // 1: the slides turn by themselves.
    int display_countdown = 0;
    // 0: the teacher enters the time; otherwise it is display_timer, in seconds.
    int type_countdown = 0;
    int display_timer = 0;
    std::optional<LessonGuide> guide{};
};
BOOST_DESCRIBE_STRUCT(
    LessonPart, (), (type, path, title, outline, display_countdown, type_countdown, display_timer, guide))

struct LessonPlay
{
    // A null entry of the file keeps its place, and is no part.
    std::vector<std::optional<LessonPart>> parts{};
    // Whoever reads the file sets these two: the grade's number, and the folder of config.json with its "/".
    int grade_id = 0;
    QString path{};

    // Ends in "/". None when the part names a place outside the lesson's folder.
    std::optional<QString> PartFolder(const LessonPart& part) const;
    // A file that the part names, such as a question's picture, found as the part's folder is. None when it lies
    // outside the lesson's folder.
    std::optional<QString> PartFile(const LessonPart& part, const QString& name) const;
};
BOOST_DESCRIBE_STRUCT(LessonPlay, (), (parts, grade_id, path))
