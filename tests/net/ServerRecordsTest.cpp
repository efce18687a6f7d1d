/*
 * Checks how records read from the server's JSON are turned into the app's own, mainly where
 * names, types or defaults differ.
 */
#include "net/ServerRecords.h"

#include "support/AppTest.h"

namespace {

template <class T>
T FromWire(const QByteArray& json)
{
    // Text that cannot be parsed fails the test here.
    return Json::Parse<T>(json).value();
}

} // namespace

TEST(ServerRecordsTest, ConvertersMapWhatIsNamedDifferently)
{
    EXPECT_TRUE(FromWire<RoleLoad>(R"({"id":2})").ToRole().optional.isNull());
    const Role role = FromWire<RoleLoad>(R"({"permission_id":2,"optional":{"grades":[3,4]}})").ToRole();
    EXPECT_EQ(role.permission, UserPermission::TEACHER);
    // Lists that the server leaves out are filled in as empty ones.
    EXPECT_EQ(role.optional, R"({"lesson":[],"thematics":[],"grades":[3,4]})");

    const Grade grade = FromWire<GradeLoad>(R"({"description":null,"checked":1,"id_school_levels":3})").ToGrade();
    // A null description becomes an empty string that is not null, and a missing visibility counts
    // as false.
    EXPECT_TRUE(grade.is_checked && !grade.visible && !grade.description.isNull());
    EXPECT_EQ(grade.id_school_levels, "3");

    const Thematic topic = FromWire<ThematicLoad>(R"({"education_state_id":3,"checked":true})").ToThematic();
    EXPECT_TRUE(topic.school_level == 3 && topic.is_checked && !topic.visible);

    // The search name is in lower case and without accents.
    EXPECT_EQ(FromWire<DistrictLoad>(R"({"name":"Xã Tân Phú"})").ToDistrict().s_name, "xa tan phu");

    const ZORUser user = FromWire<UserLoad>(R"({"token":"t","status_change_grade":1,"lessons":"x"})").ToZORUser();
    // Neither the grade status nor the lessons are taken over from the answer.
    EXPECT_TRUE(user.token == "t" && user.status_change_grade == 0 && user.lessons.isNull());
}
