/*
 * Checks records read from JSON and the paths worked out from them: role options, the list of
 * finished lessons, the place of a lesson's description, and the folders and files of its parts.
 * Results are compared with literal text and paths, and the folder search writes real files below
 * a temporary path.
 */
#include "data/Lesson.h"
#include "data/LessonPlay.h"
#include "data/UserRecords.h"
#include "support/AppTest.h"

using RecordsTest = AppTest;

TEST_F(RecordsTest, OnlyCustomAndTeacherRolesHaveOptions)
{
    using enum UserPermission;
    const auto optionsOf = [](UserPermission permission, const QString& text) {
        return Role{.permission = permission, .optional = text}.GetOptional();
    };
    for (const UserPermission permission : {ADMIN, LEADER, TEACHER, CUSTOM})
        EXPECT_EQ(optionsOf(permission, "{}").has_value(), permission == TEACHER || permission == CUSTOM);

    const RoleOption options = optionsOf(CUSTOM, R"({"grades":[3],"lesson":[4]})").value_or(RoleOption());
    EXPECT_TRUE(options.IsGradeAvailble(3) && options.IsLessonAvailble(4));
    EXPECT_FALSE(options.IsThematicAvailble(3) || options.IsLessonAvailble(3));

    EXPECT_FALSE(optionsOf(CUSTOM, " "));
    EXPECT_FALSE(optionsOf(CUSTOM, R"({"grades":[3)"));
    EXPECT_EQ(Logged("'optional' text is unreadable"), 1);
}

TEST_F(RecordsTest, ProgressListsEachLessonOnce)
{
    LessonLearned learned = LessonLearned::FromJson(R"({"lessons":[12,40],"last_lesson":40})");
    // Lesson 12 is already listed, so just last_lesson moves, from 40 to 12. Lesson 7 comes with
    // false: it is appended, but last_lesson stays at 12.
    learned.PushCompletedLesson(12, true);
    learned.PushCompletedLesson(7, false);
    EXPECT_EQ(learned.ToJson(), R"({"lessons":[12,40,7],"last_lesson":12})");
}

TEST_F(RecordsTest, TheDescriptionIsSoughtAtTheTopAndOneFolderDown)
{
    const Lesson lesson{.id = 57};
    const QString base = TempPath("data/extract/57/");
    // Files pile up from step to step. Two folders down finds nothing; b10 is found, then gives
    // way to b9, which plain text order would put after it; a file at the top beats both.
    const std::pair<QString, QString> steps[]{{"a/deep/", ""}, {"b10/", "b10/"}, {"b9/", "b9/"}, {"", ""}};
    for (const auto& [added, found] : steps) {
        WriteFile(base + added + "config.json", "{}");
        EXPECT_EQ(lesson.DataPath(), base + found);
    }
}

TEST_F(RecordsTest, ALessonKeepsItsNullPartsAndConfinesTheOthers)
{
    auto play = Json::Parse<LessonPlay>(QByteArray(R"({"parts":[null,{"type":4,"path":"/quiz","guide":null}]})"));
    ASSERT_TRUE(play && play->parts.size() == 2 && play->parts[1]);
    EXPECT_FALSE(play->parts[0]);
    const LessonPart part = *play->parts[1];
    EXPECT_EQ(part.type, "4");
    EXPECT_TRUE(part.title.isNull() && !part.guide);

    play->path = "/extract/5/";
    EXPECT_EQ(play->PartFolder(part), "/extract/5/quiz/");
    EXPECT_EQ(play->PartFolder({}), "/extract/5/");
    // From /extract/5/ this leads to /extract/55, which begins with the same characters, so
    // comparing text prefixes without the closing slash would let it pass.
    EXPECT_FALSE(play->PartFolder({.path = "../55"}));
    EXPECT_FALSE(play->PartFolder({.path = R"(\..\55)"}));
    // Its files follow the same rule.
    EXPECT_EQ(play->PartFile(part, "/ảnh/1.png"), "/extract/5/quiz/ảnh/1.png");
    // One step up from quiz stays inside lesson 5; two steps leave it.
    EXPECT_EQ(play->PartFile(part, "../intro/1.png"), "/extract/5/intro/1.png");
    EXPECT_FALSE(play->PartFile(part, "../../55/1.png"));
}
