// A lesson as it is stored and as it is listed, and the places of its package.
#pragma once

#include "data/Enums.h"
#include "data/Stored.h"

struct Lesson
{
    // The rows have no key: they are only read and replaced whole.
    static constexpr auto TableName = "Lesson", KeyColumn = "";

    int id = 0;
    int order = 0;
    QString name = "";
    int grade_id = 0;
    int thematic_id = 0;
    int is_public = 0;
    LessonState state = LessonState::LOCKED;
    // The number that the lists show.
    int stt = 0;
    bool isLock = false;
    int checked = 0;

    QString ZipPath() const;
    QString DownloadUrl() const;
    // Without a "/" at its end.
    QString ExtractPath() const;
    // The folder that holds config.json, ending in "/": the extract folder or one directly within it.
    QString DataPath() const;
};
BOOST_DESCRIBE_STRUCT(Lesson, (), (id, order, name, grade_id, thematic_id, is_public, state, stt, isLock, checked))

// A lesson as the server lists it and the home screen shows it.
struct LessonItem
{
    int id = 0;
    QString name{};
    int grade_id = 0;
    int thematic_id = 0;
    QString background_audio{};
    QString background_image{};
    int is_public = 0;
    int order = 0;
    int stt = 0;
    int checked = 0;
    QString created_at{};
    QString updated_at{};
    QString deleted_at{};
    LessonState state = LessonState::LOCKED;

    QString ZipPath() const { return Lesson{.id = id}.ZipPath(); }
    Lesson ConvertToLesson() const
    {
        return {id, order, name, grade_id, thematic_id, is_public, state, stt, false, checked};
    }
};
BOOST_DESCRIBE_STRUCT(LessonItem, (),
    (id, name, grade_id, thematic_id, background_audio, background_image, is_public, order, stt, checked, created_at,
        updated_at, deleted_at, state))

// A whole answer that lists lessons. It has no table.
struct ZORLesson
{
    // As in the envelope of the other answers: required, and 0 for success.
    int code = 0;
    static constexpr std::array RequiredKeys{"code"};
    QString message{};
    QString error{};
    std::vector<LessonItem> data{};

    int CompareTo(const ZORLesson& other) const { return CompareKeys(code, other.code); }
};
BOOST_DESCRIBE_STRUCT(ZORLesson, (), (code, message, error, data))
