/*
 * Opens the home scene for different users, roles and connections and checks its greeting, tabs,
 * lists and books. A test first puts users, roles, grades, topics and lessons in place and then
 * opens the scene, which builds its lists from them. Some checks read the row model of the current
 * tab, which covers lessons out of sight, while others look for visible buttons and the marks on
 * them. Searching, picking and tapping go through the real controls, and a tapped book is
 * recognised by the lesson that StudyManager then holds.
 */
#include "screens/home/HomeScene.h"

#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "platform/Stores.h"
#include "screens/home/LessonLists.h"
#include "screens/home/TabManager.h"
#include "services/AppManager.h"
#include "services/DialogManager.h"
#include "services/StudyManager.h"
#include "support/AppTest.h"

namespace {

class HomeSceneTest : public AppTest
{
protected:
    using Ids = std::vector<int>;

    void OpenHome()
    {
        LoadScene("HomeScene");
        Settle();
    }

    // Swaps the signed-in user without a sign-in, so a test can try many roles quickly. An open
    // scene is not rebuilt, so OpenHome has to follow.
    static void Become(int roleId, int gradeId, const Ids& learned = {})
    {
        const ZORUser user{.email = "a@zor.example",
            .name = "Cô Hà",
            .grade_id = gradeId,
            .role_id = roleId,
            .lessons = LessonLearned{learned}.ToJson()};
        AppManager::Instance->SetUser(user);
    }

    template <class Record>
    static Ids IdsOf(const std::vector<Record>& records)
    {
        Ids ids;
        for (const Record& record : records)
            ids.push_back(record.id);
        return ids;
    }

    // Reads the model behind the tab that is open now, not the buttons, which exist only for books
    // near the view. The reference belongs to the scene, so it must not be kept across OpenHome.
    static const std::vector<LessonRows::Row>& Rows()
    {
        const TabManager& tabs = *TabManager::Instance;
        return FindIn<LessonList>(tabs.tabs[tabs.currentIndex]->spawnedContent)->Rows()->All();
    }

    static Ids Listed()
    {
        Ids ids;
        for (const auto& row : Rows())
            ids.push_back(row.item.id);
        return ids;
    }

    // One letter for each row: Locked, Available, Completed or Private.
    static QString States()
    {
        QString letters;
        // The state's number is the index into the letters, so their order has to match the order
        // of the enum: 0 gives L and 3 gives P.
        for (const auto& row : Rows())
            letters += "LACP"[int(row.item.state)];
        return letters;
    }

    // Gives null for a book that was never made because it is out of view, as well as for one that
    // is hidden.
    static QQuickItem* Book(const QString& name)
    {
        for (Button* book : FindAllIn<Button>(Root())) {
            if (book->Text() == name && book->isVisible())
                return book;
        }
        return nullptr;
    }

    // The pictures of the marks that a book shows.
    static QString MarksOf(const QString& name)
    {
        QStringList marks;
        for (const Picture* picture : FindAllIn<Picture>(Book(name))) {
            // Only the marks carry an object name. The book's other pictures are passed over.
            if (picture->isVisible() && !picture->objectName().isEmpty())
                marks << picture->Source().remove("home/");
        }
        return marks.join(' ');
    }

    static void Search(const QString& text)
    {
        Tap("searchInput");
        Type(text);
        Press(Qt::Key_Return);
    }

    // The waits let the drop-down open before the entry is tapped and close before the test goes
    // on.
    static void Pick(const QString& picker, const QString& entry)
    {
        Tap(picker);
        Advance(0.3s);
        Tap(entry);
        Advance(0.3s);
    }
};

TEST_F(HomeSceneTest, GreetsTheTeacherAndTidiesUpAfterALesson)
{
    SignInAs(Demo::Leader);
    // Three lessons, which is the number the greeting has to show.
    AppManager::Instance->GetLearnedLesson()->lessons = {1, 2, 5};
    const QString leftover = AppConstants::ExtractDir() + "1/config.json";
    WriteFile(leftover, "{}");
    OpenHome();

    EXPECT_EQ(TextOf("username"), "Tôn Nữ Hoàng Phương Nguyệt Quế");
    EXPECT_EQ(TextOf("roleName"), "TỔ TRƯỞNG CHUYÊN MÔN");
    EXPECT_EQ(TextOf("lessonFinish"), "Đã hoàn thành 3 bài học");
    // Files unpacked for an earlier lesson are deleted when the home scene opens.
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(PlayingSounds().filter("music/").size(), 1);
    Screenshot("home");

    Tap("Thoát");
    EXPECT_TRUE(IsShown("Bạn có muốn thoát không?"));
    Tap("Không");
    EXPECT_FALSE(device.quit);
    Tap("Thoát");
    Tap("Có");
    EXPECT_TRUE(device.quit);
}

TEST_F(HomeSceneTest, ShowsADownloadedBackgroundUnlessItIsBroken)
{
    SignInAs(Demo::Teacher);
    const QString picture = TempPath("background.png");
    AppManager::Instance->AddBackgroundSprite(picture);
    // A pixel at the very corner belongs to the background and not to a control.
    const auto cornerIsRed = [] { return Grab().pixelColor(1, 1) == QColor(Qt::red); };

    WritePicture(picture);
    OpenHome();
    EXPECT_TRUE(PlayUntil(cornerIsRed));

    // The same path now holds text. The failure is logged once and the built-in background takes
    // its place.
    WriteFile(picture, "not a picture");
    OpenHome();
    Advance(1s);
    EXPECT_EQ(Logged("Destroyed background sprite"), 1);
    EXPECT_FALSE(cornerIsRed());
    EXPECT_TRUE(Find<Picture>("backgroundImage")->IsDecoded());
}

TEST_F(HomeSceneTest, WorksWithNoUserAndNoData)
{
    // Opens the database without a sign-in, so there is neither a user nor a lesson.
    OpenDatabase();
    OpenHome();
    EXPECT_TRUE(IsShown("Chưa có bài học nào ở đây."));
    Screenshot("home-empty");
    Tap("Chủ đề");
    EXPECT_TRUE(IsShown("Chưa có bài học nào ở đây."));
    EXPECT_EQ(Logged("Chưa có dữ liệu cache"), 2);
    Tap("Cài đặt");
    EXPECT_FALSE(FindItem("changeInformationBtn")->isEnabled());
}

TEST_F(HomeSceneTest, OffersEachRoleItsGradesAndTopics)
{
    SyncReferenceData();
    LessonRepository::Instance().Insert(Lesson{.id = 900, .thematic_id = 8, .is_public = 1});
    ThematicRepository::Instance().Insert(Thematic{.id = 8, .school_level = 5});
    const Ids visible{18, 19, 20, 21, 22, 23, 24, 25, 26, 31, 32, 33};
    const Ids everyLevel{1, 2, 3, 4, 5, 6, 8};
    // Role 2 gets only its own grade, so 33 gives 33, while 28 and the unknown 999 fall back to
    // 18. An unknown grade also opens the topics of every level but topic 7, which only role 1
    // sees, as it does grade 28. Roles 18, 19 and 21 get the grades of one school level whatever
    // their own grade is.
    const struct
    {
        int role, grade;
        Ids grades, topics;
    } cases[] = {
        {1, 18, {18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 31, 32, 33}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2, 33, {33}, {1, 2}},
        {2, 28, {18}, {8}},
        {2, 999, {18}, everyLevel},
        {8, 20, {18}, {3, 4, 5}},
        {17, 19, visible, {3, 4, 5}},
        {18, 33, {18, 19, 20, 21, 22}, {3, 4, 5}},
        {19, 18, {23, 24, 25, 26}, {6}},
        {20, 18, {18}, {8}},
        {21, 18, {31, 32, 33}, {1, 2}},
        {22, 18, visible, everyLevel},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "role " << each.role << ", grade " << each.grade);
        Become(each.role, each.grade);
        OpenHome();
        EXPECT_EQ(IdsOf(TabManager::Instance->availableGrades), each.grades);
        EXPECT_EQ(IdsOf(TabManager::Instance->availableThematics), each.topics);
    }

    // The saved level does not count online, where grade 33 leads to topics 1 and 2. Offline it
    // decides, and level 2 leads to topic 6.
    SaveStore().Save(AppConstants::S3LastSchoolLevel, "2");
    Become(2, 33);
    OpenHome();
    EXPECT_EQ(IdsOf(TabManager::Instance->availableThematics), Ids({1, 2}));
    SignInState::Current().isOfflineMode = true;
    OpenHome();
    EXPECT_EQ(IdsOf(TabManager::Instance->availableThematics), Ids({6}));
}

TEST_F(HomeSceneTest, GivesEachLessonItsStateByRoleAndConnection)
{
    SyncReferenceData();
    // Public: new, learned, downloaded. Not public: new, learned, downloaded.
    std::vector<Lesson> lessons;
    // Ids 1 to 3 are public and 4 to 6 are not. The order number equals the id, so a letter's
    // place in the expected text is the lesson's id.
    for (int id = 1; id <= 6; ++id)
        lessons.push_back({.id = id, .name = "Bài", .grade_id = 18, .thematic_id = 3, .is_public = id <= 3, .stt = id});
    LessonRepository::Instance().ReplaceAll(lessons);
    // Index 2 is lesson 3 and index 5 is lesson 6, one public and one not.
    WriteFile(lessons[2].ZipPath(), "zip");
    WriteFile(lessons[5].ZipPath(), "zip");

    constexpr int NoUser = 0, Admin = 1, Teacher = 2, Leader = 8, Trial = 16;
    // Roles made for this test. The first three carry a list of grades, topics or lessons in JSON,
    // the others carry none.
    constexpr int ByGrade = 30, ByTopic = 31, ByLesson = 32, NoOptions = 33, Unknown = 34;
    RoleRepository::Instance().Insert(
        {Role{.id = ByGrade, .optional = R"({"grades":[18]})"}, Role{.id = ByTopic, .optional = R"({"thematics":[3]})"},
            Role{.id = ByLesson, .optional = R"({"lesson":[2,4]})"}, Role{.id = NoOptions},
            Role{.id = Unknown, .permission = UserPermission(3)}});
    // Read "ACAPPP" as lesson 1 available, 2 completed, 3 available and 4 to 6 private. A list in
    // the role opens unpublished lessons too, but only in the tab it speaks of: grades give
    // "ACAACA" by grade and all locked by topic. Offline only the downloaded 3 and 6 open,
    // whatever was learned. The trial role and a missing user see just the three public rows.
    const struct
    {
        int role;
        bool online;
        QString byGrade, byTopic;
    } cases[] = {
        {Admin, true, "ACAPPP", "ACAPPP"},
        {Leader, true, "ACAPPP", "ACALLL"},
        {Teacher, true, "ACAPPP", "ACALLL"},
        {ByGrade, true, "ACAACA", "LLLLLL"},
        {ByTopic, true, "LLLLLL", "ACAACA"},
        {ByLesson, true, "LCLALL", "LCLALL"},
        {NoOptions, true, "LLLLLL", "LLLLLL"},
        {Unknown, true, "LLLLLL", "LLLLLL"},
        {Trial, true, "ACA", "ACA"},
        {NoUser, true, "LLL", "LLL"},
        {Admin, false, "LLALLA", "LLALLA"},
        {Leader, false, "LLALLA", "LLALLA"},
        {Teacher, false, "LLALLA", "LLALLA"},
        {NoOptions, false, "LLALLA", "LLALLA"},
        {Trial, false, "LLA", "LLA"},
        {NoUser, false, "LLA", "LLA"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << "role " << each.role << (each.online ? ", online" : ", offline"));
        if (each.role == NoUser)
            AppManager::Instance->SetUser({});
        else
            Become(each.role, 18, {2, 5});
        AppManager::Instance->SetConnectionInternet(each.online);
        // The scene opens on the tab by grade, so its states are read before the tap on the
        // topics.
        OpenHome();
        EXPECT_EQ(States(), each.byGrade);
        Tap("Chủ đề");
        EXPECT_EQ(States(), each.byTopic);
    }
}

TEST_F(HomeSceneTest, BooksShowTheirStateAndOpenTheirCard)
{
    const QString learned = "An toàn giao thông", unpublished = "Ôn tập học kì I";
    SignInAs(Demo::Teacher);
    DialogManager::Instance->LoadAssets();
    Become(2, 18, {1});
    OpenHome();
    EXPECT_EQ(MarksOf(learned), "lock-inactive check-active");
    EXPECT_EQ(MarksOf(unpublished), "lock-active check-inactive");
    // A locked book still selects its lesson and opens a card, which says that the lesson is not
    // open yet.
    Tap(Book(unpublished));
    EXPECT_EQ(StudyManager::Instance->Lesson()->id, 13);
    EXPECT_TRUE(IsShown("CHƯA MỞ"));

    Become(1, 18, {1});
    OpenHome();
    // An administrator sees a pen in the place where a teacher sees the lock.
    EXPECT_EQ(MarksOf(learned), "pen-inactive check-active");
    EXPECT_EQ(MarksOf(unpublished), "pen-active check-inactive");
    Screenshot("home-administrator");
    Tap("Chủ đề");
    Pick("topicDropdown", "An toàn cho em");
    Screenshot("home-topics");
    Tap(Book("Qua đường an toàn"));
    EXPECT_EQ(StudyManager::Instance->Lesson()->id, 50);
    EXPECT_TRUE(IsShown("TẢI VỀ"));
}

TEST_F(HomeSceneTest, SearchesNamesOnReturnAndForgetsTheSearchOnAnyOtherChoice)
{
    SignInAs(Demo::Administrator);
    LessonRepository::Instance().ReplaceAll({{.id = 9, .name = "Đi đường", .grade_id = 18, .stt = 2},
        {.id = 3, .name = "Qua ĐƯỜNG", .grade_id = 18, .stt = 2}, {.id = 5, .name = "Duong", .grade_id = 18, .stt = 1},
        {.id = 6, .name = {}, .grade_id = 18, .stt = 3}, {.id = 7, .name = "Khác", .grade_id = 19},
        {.id = 8, .name = "Gà con", .thematic_id = 1}});
    // Lessons of grade 18 sorted by their order number: 5 has 1, then 9 and 3 share 2, and 6 has
    // 3. The shared number is not settled by the id, since 9 comes before 3.
    const Ids whole{5, 9, 3, 6};
    OpenHome();
    EXPECT_EQ(Listed(), whole);

    Tap("searchInput");
    Type("Đường");
    // Typing alone does not filter. The search starts with the Return key.
    EXPECT_EQ(Listed(), whole);
    Press(Qt::Key_Return);
    // Case does not matter but accents do: "Qua ĐƯỜNG" is found and "Duong" is not.
    EXPECT_EQ(Listed(), Ids({9, 3}));
    Tap("Xóa từ khóa");
    EXPECT_EQ(Listed(), whole);

    Search("Bài");
    EXPECT_TRUE(IsShown("Không tìm thấy bài học nào."));
    Screenshot("home-nothing-found");
    Pick("gradeDropdown", "Lớp 2");
    EXPECT_EQ(TextOf("searchInput"), "");
    EXPECT_EQ(Listed(), Ids({7}));

    // A search for nothing but spaces keeps the whole list.
    Search("  ");
    EXPECT_EQ(Listed(), Ids({7}));
    Tap("Chủ đề");
    EXPECT_EQ(TextOf("searchInput"), "");
    EXPECT_TRUE(Book("Gà con"));
    EXPECT_FALSE(Book("Khác"));
    EXPECT_FALSE(IsShown("gradeDropdown"));
    Tap("Bài học");
    // The grade picked before is still chosen when the tab comes back, though the search is gone.
    EXPECT_TRUE(Book("Khác"));
    EXPECT_FALSE(IsShown("topicDropdown"));
}

TEST_F(HomeSceneTest, MakesOnlyTheBooksInSightOfTwoThousand)
{
    SignInAs(Demo::Teacher);
    std::vector<Lesson> lessons;
    for (int id = 1; id <= 2000; ++id)
        lessons.push_back({.id = id, .name = QString("Số %1").arg(id), .grade_id = 18, .is_public = 1, .stt = id});
    LessonRepository::Instance().ReplaceAll(lessons);
    OpenHome();
    LessonList* list = Find<LessonPanel>();
    // Buttons exist only for the shelves near the view, so their number must not grow with the
    // 2000 rows.
    EXPECT_LT(FindAllIn<Button>(list).size(), 40);

    // Long enough to carry the first shelf away without a flick, whose speed depends on how busy the machine is.
    const QPoint onABook = CentreOf(Book("Số 8"));
    Swipe(onABook, onABook - QPoint(0, 450));
    Advance(5s);
    // A drag that starts on a book scrolls the list and must not count as a tap on it.
    EXPECT_FALSE(StudyManager::Instance->Lesson());
    // The button may still exist just outside the view, so being out of sight is enough.
    EXPECT_FALSE(Book("Số 1") && IsInSight(Book("Số 1")));

    // A point inside the list's lower right corner, 10 from the right and 4 from the bottom. A
    // click there jumps to the last shelf without scrolling through the others.
    const QPoint endOfScrollBar = list->mapToScene({list->width() - 10, list->height() - 4}).toPoint();
    Click(endOfScrollBar);
    Advance(1s);
    EXPECT_LT(FindAllIn<Button>(list).size(), 40);
    Screenshot("home-last-shelf");
    ASSERT_TRUE(Book("Số 2000"));
    Tap(Book("Số 2000"));
    EXPECT_EQ(StudyManager::Instance->Lesson()->id, 2000);
}

} // namespace
