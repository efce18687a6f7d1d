/*
 * Checks what AppManager derives from the current user, namely permission, grade, trial state and
 * lesson progress, and how it walks through the background music. Roles are read from the
 * database, so a test opens it and adds rows before setting a user.
 */
#include "services/AppManager.h"

#include "data/Repositories.h"
#include "support/AppTest.h"

using AppManagerTest = AppTest;

TEST_F(AppManagerTest, ThePermissionFollowsTheRole)
{
    using enum UserPermission;
    AppManager& app = *AppManager::Instance;
    OpenDatabase();
    // The first two rows are both stored as TEACHER, yet only the user of the first becomes ADMIN;
    // "admin" in small letters with id 2 does not.
    RoleRepository::Instance().Insert(
        {{1, "Admin", "", TEACHER}, {2, "admin", "", TEACHER}, {8, "Leader", "", LEADER}, {16, "Trial", "", CUSTOM}});
    // The user has grade 18 throughout, but only a teacher gets it back and the others read 0.
    // Role 99 has no row: it falls to CUSTOM without counting as a trial.
    const struct
    {
        int role;
        UserPermission permission;
        int grade;
        bool trial;
    } cases[]{{1, ADMIN, 0, false}, {2, TEACHER, 18, false}, {8, LEADER, 0, false}, {16, CUSTOM, 0, true},
        {99, CUSTOM, 0, false}};
    for (const auto& [role, permission, grade, trial] : cases) {
        SCOPED_TRACE(role);
        app.SetUser(ZORUser{.grade_id = 18, .role_id = role});
        EXPECT_EQ(app.GetUserPermission(), permission);
        EXPECT_EQ(app.GetUserGradeId(), grade);
        EXPECT_EQ(app.IsTrialUser(), trial);
    }
    // The last user has role 99, so even without a row a role with a display name is returned.
    EXPECT_EQ(app.GetUserRole()->display_name, "Dùng thử");
}

TEST_F(AppManagerTest, NothingOfAnAdministratorOutlastsSigningOutOrARestart)
{
    for (const bool restart : {false, true}) {
        SignInAs(Demo::Administrator);
        EXPECT_EQ(AppManager::Instance->GetUserPermission(), UserPermission::ADMIN);
        restart ? RestartApp() : AppManager::Instance->SetUser({});
        AppManager& app = *AppManager::Instance;
        EXPECT_EQ(app.GetUserPermission(), UserPermission::CUSTOM);
        EXPECT_FALSE(app.GetUser() || app.GetUserRole() || app.GetLearnedLesson());
        EXPECT_TRUE(app.IsTrialUser());
        // Signing out leaves the connection state alone, while a restart clears it.
        EXPECT_EQ(app.connectionInternet(), !restart);
    }
}

TEST_F(AppManagerTest, UnreadableProgressCountsAsNone)
{
    AppManager& app = *AppManager::Instance;
    OpenDatabase();
    // Only the first text is whole and ends in a brace. The blank one counts as no progress
    // without a log entry; the one cut off is logged, hence a single entry.
    for (const QString text : {R"({"lessons":[4]})", " ", R"({"lessons":[4)"}) {
        app.SetUser(ZORUser{.lessons = text});
        EXPECT_EQ(app.GetLearnedLesson()->IsCompletedLesson(4), text.endsWith('}'));
    }
    EXPECT_EQ(Logged("'lessons' text is unreadable"), 1);
}

TEST_F(AppManagerTest, MusicGoesRoundInItsShuffledOrder)
{
    AppManager& app = *AppManager::Instance;
    EXPECT_TRUE(app.GetRandomBackgroundAudioClip().isNull());
    for (const char* path : {"a", "b", "c"})
        app.AddBackgroundAudioClip(path);
    app.ShuffleBackgroundAudioClip();
    QStringList played;
    // Six plays of three clips make two rounds, so index 0 is logged twice and the second round
    // repeats the first.
    while (played.size() < 6)
        played << app.GetRandomBackgroundAudioClip();
    EXPECT_THAT(played.first(3), testing::UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(played.first(3), played.last(3));
    EXPECT_EQ(Logged("Music index: 0"), 2);
}
