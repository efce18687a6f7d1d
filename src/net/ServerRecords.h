// What travels to and from the servers as JSON. A record that the server sends as it is stored derives from the
// stored one, and adds only what differs.
#pragma once

#include "data/Lesson.h"
#include "data/ReferenceRecords.h"
#include "data/UserRecords.h"
#include "net/HttpResult.h"

// The reference lists.

struct RoleLoad
{
    int id = 0;
    QString name{};
    QString display_name{};
    UserPermission permission_id{};
    std::optional<RoleOption> optional{};

    Role ToRole() const
    {
        // The options are read as a record but stored as JSON text; without any, the text is null.
        return {id, name, display_name, permission_id, optional ? Json::Write(*optional) : QString()};
    }
};
// The JSON and the query see just the fields listed here, under these names. A new field has to be
// added to this list as well, and a renamed one no longer matches the server's key.
BOOST_DESCRIBE_STRUCT(RoleLoad, (), (id, name, display_name, permission_id, optional))

struct GradeLoad : Grade
{
    bool checked = false;

    Grade ToGrade() const
    {
        // Copies the Grade part alone, then carries the server's `checked` over to the stored
        // `is_checked`.
        Grade grade = *this;
        grade.is_checked = checked;
        return grade;
    }
};
BOOST_DESCRIBE_STRUCT(GradeLoad, (Grade), (checked))

struct ThematicLoad
{
    int id = 0;
    QString name{};
    QString description{};
    int education_state_id = 0;
    bool checked = false;
    bool visible = false;

    // Filled by position in the order of Thematic, where visible comes before checked, the reverse
    // of the order above. Both are bools, so a swap would compile unnoticed.
    Thematic ToThematic() const { return {id, name, description, education_state_id, visible, checked}; }
};
BOOST_DESCRIBE_STRUCT(ThematicLoad, (), (id, name, description, education_state_id, checked, visible))

struct ProvinceLoad : Province
{
    Province ToProvince() const { return *this; }
};
// Adds no field of its own, but the base must be named here for the stored fields to be read.
BOOST_DESCRIBE_STRUCT(ProvinceLoad, (Province), ())

struct DistrictLoad
{
    int id = 0;
    QString name{};
    int province_id = 0;

    // By position again: id and province_id are both ints, so the compiler would not notice them
    // exchanged.
    District ToDistrict() const { return {id, name, province_id}; }
};
BOOST_DESCRIBE_STRUCT(DistrictLoad, (), (id, name, province_id))

struct SchoolLevelLoad : SchoolLevel
{
    SchoolLevel ToSchoolLevel() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(SchoolLevelLoad, (SchoolLevel), ())

struct SchoolLoad : School
{
    School ToSchool() const { return *this; }
};
BOOST_DESCRIBE_STRUCT(SchoolLoad, (School), ())

// The account.

// A zip of background music or pictures.
struct AssetController
{
    QString url{};
    QString version{};
};
BOOST_DESCRIBE_STRUCT(AssetController, (), (url, version))

struct UserLoad : ZORUser
{
    int id = 0;
    // Each pack may be missing from the answer, so test it before using its url.
    std::optional<AssetController> assets_background{};
    std::optional<AssetController> assets_music{};

    ZORUser ToZORUser() const
    {
        // Slices off the id and the two packs declared here. The grade-change status and the
        // lessons start afresh, whatever the server sent for them.
        ZORUser user = *this;
        user.status_change_grade = 0;
        user.lessons.clear();
        return user;
    }
};
BOOST_DESCRIBE_STRUCT(UserLoad, (ZORUser), (id, assets_background, assets_music))

struct LoginData
{
    QString email{};
    QString password{};
};
// Send it with a verb that has a body: SendRequest would put the fields of a GET or a DELETE into
// the address.
BOOST_DESCRIBE_STRUCT(LoginData, (), (email, password))

struct SignUpData
{
    QString name{};
    QString email{};
    QString password{};
    QString re_password{};
    QString tel{};
    int role_id = 0;
    int quantity_student = 0;
    int grade_id = 0;
    int school_id = 0;
    int school_levels_id = 0;
    int district_id = 0;
    int province_id = 0;
    int area_id = 0;
    QString class_name{};
};
BOOST_DESCRIBE_STRUCT(SignUpData, (),
    (name, email, password, re_password, tel, role_id, quantity_student, grade_id, school_id, school_levels_id,
        district_id, province_id, area_id, class_name))

// Not sent: the sign-up form's data and choices, on their way to the confirmation.
struct PreSignUpEvent
{
    ::SignUpData SignUpData{};
    // The leading :: reaches the type, whose name the member takes over inside this struct.
    std::optional<::Grade> Grade{};
    std::optional<::Role> Role{};
    std::optional<::School> School{};
    std::optional<::District> District{};
    std::optional<::Province> Province{};
};

struct SignUpResponse
{
    QString error{};
    // As in the envelope of the other answers: required, and 0 for success.
    int code = 0;
    // The default of `code` is 0, which means success. Unless the key is required, a body without
    // it, such as {"error":"x"}, would pass as a successful sign-up.
    static constexpr std::array RequiredKeys{"code"};
    std::optional<UserLoad> data{};
};
BOOST_DESCRIBE_STRUCT(SignUpResponse, (), (error, code, data))

struct ChangeInformation
{
    QString email{};
    int grade_id = 0;
    int quantity_student = 0;
    QString class_name{};
};
BOOST_DESCRIBE_STRUCT(ChangeInformation, (), (email, grade_id, quantity_student, class_name))

// Lessons.

struct LessonListQuery
{
    // Travels as "isAdmin=1" in the query of a GET.
    int isAdmin = 1;
};
BOOST_DESCRIBE_STRUCT(LessonListQuery, (), (isAdmin))

struct LessonRatingData
{
    // The lesson's.
    int id = 0;
    int rate_point = 0;
    QString email{};
    QString comment{};
};
BOOST_DESCRIBE_STRUCT(LessonRatingData, (), (id, rate_point, email, comment))

struct LessonRatingResponse
{
    // 200 is accepted.
    int status = 0;
    // With a status in place of a `code`, this answer cannot use RequestWaiter's Succeeded();
    // compare status with 200 instead. Its default of 0 does not count as accepted.
    QString message{};
};
BOOST_DESCRIBE_STRUCT(LessonRatingResponse, (), (status, message))

// News from the publisher.

struct NotifyLoad
{
    int id = 0;
    QString title{};
    QString content{};
    // Shown every time, and not just once.
    bool repeat = false;
};
BOOST_DESCRIBE_STRUCT(NotifyLoad, (), (id, title, content, repeat))

struct ContactInfo
{
    QString id{};
    QString contact_info{};
    QString created_at{};
    QString updated_at{};
    QString deleted_at{};
};
BOOST_DESCRIBE_STRUCT(ContactInfo, (), (id, contact_info, created_at, updated_at, deleted_at))

struct PlatformUpdateLoad
{
    QString version{};
    QString download_url{};
    QString open_url{};
    QString filename{};
    bool required = false;
};
BOOST_DESCRIBE_STRUCT(PlatformUpdateLoad, (), (version, download_url, open_url, filename, required))

struct UpdateLoad
{
    // One entry for each platform, and none where the server names no update, so check the
    // optional before reading its version.
    std::optional<PlatformUpdateLoad> win{};
    std::optional<PlatformUpdateLoad> mac{};
    std::optional<PlatformUpdateLoad> ios{};
    std::optional<PlatformUpdateLoad> android{};
};
BOOST_DESCRIBE_STRUCT(UpdateLoad, (), (win, mac, ios, android))
