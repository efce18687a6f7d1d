// A teacher who has signed in on this device, with the role and the progress that go with one.
#pragma once

#include "data/Enums.h"
#include "data/Stored.h"

// What a role may open.
struct RoleOption
{
    std::vector<int> lesson{};
    std::vector<int> thematics{};
    std::vector<int> grades{};

    bool IsLessonAvailble(int lessonId) const;
    bool IsGradeAvailble(int gradeId) const;
    bool IsThematicAvailble(int thematicId) const;
};
BOOST_DESCRIBE_STRUCT(RoleOption, (), (lesson, thematics, grades))

// A new one is the role of whoever has no other.
struct Role
{
    static constexpr auto TableName = "Role", KeyColumn = "id";
    static constexpr int TrialId = 16;

    int id = 0;
    QString name = "Trial";
    QString display_name = "Dùng thử";
    UserPermission permission = UserPermission::CUSTOM;
    // A RoleOption as JSON.
    QString optional = "";

    // Only a custom role or a teacher's can have options.
    std::optional<RoleOption> GetOptional() const;
    int CompareTo(const Role& other) const { return CompareKeys(id, other.id); }
};
BOOST_DESCRIBE_STRUCT(Role, (), (id, name, display_name, permission, optional))

// The lessons that a teacher has completed, in that order. They are kept on the device only.
struct LessonLearned
{
    std::vector<int> lessons{};
    int last_lesson = 0;

    // A blank or unreadable text gives an empty record.
    static LessonLearned FromJson(const QString& text);
    QString ToJson() const;
    bool IsCompletedLesson(int lessonId) const;
    void PushCompletedLesson(int lessonId, bool last);
};
BOOST_DESCRIBE_STRUCT(LessonLearned, (), (lessons, last_lesson))

struct ZORUser
{
    static constexpr auto TableName = "ZORUser", KeyColumn = "email";

    QString email{};
    QString class_name{};
    QString name{};
    QString tel{};
    int school_id = 0;
    int grade_id = 0;
    int quantity_student = 0;
    int role_id = 0;
    int download = 0;
    QString created_at{};
    QString updated_at{};
    QString last_login{};
    QString IP{};
    QString token{};
    int status_change_grade = 0;
    // A LessonLearned as JSON.
    QString lessons{};

    // Only tells the same user (0) from another (1).
    int CompareTo(const ZORUser& other) const { return email == other.email ? 0 : 1; }
};
BOOST_DESCRIBE_STRUCT(ZORUser, (),
    (email, class_name, name, tel, school_id, grade_id, quantity_student, role_id, download, created_at, updated_at,
        last_login, IP, token, status_change_grade, lessons))
