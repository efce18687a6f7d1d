/*
 * Drives the lesson card and the study service through the real window, with the demo server
 * behind them. A card offers a download, a retry or a start; a start unpacks the package, fills
 * the play data and loads the lesson scene. The tests steer the server, the free space the device
 * reports and the files on disk, then compare button texts, files and scene names. Downloads run
 * in real time and are awaited with WaitUntil, while notices pass on the stepped clock through
 * Advance.
 */
#include "services/StudyManager.h"

#include "core/AppConstants.h"
#include "core/FileUtil.h"
#include "core/ZipUtil.h"
#include "data/Repositories.h"
#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "services/DialogManager.h"
#include "support/AppTest.h"
#include "support/System.h"

#include <QDir>

namespace {

// Google Test builds a new fixture for each test, so a test may change lesson freely before it
// opens a card, and nothing of that reaches the next one.
class StudyManagerTest : public AppTest
{
protected:
    static constexpr auto DownloadPath = "/api/download-zip";
    static constexpr auto CannotOpen = "Không thể mở bài học. Vui lòng tải lại.";
    static constexpr auto NoRoom
        = "Không đủ dung lượng trống để mở bài học. Hãy giải phóng bộ nhớ của máy rồi thử lại.";

    StudyManagerTest()
    {
        SignInAs(Demo::Teacher);
        // PlayLesson makes no card until the templates are loaded, so this comes before any
        // OpenCard.
        DialogManager::Instance->LoadAssets();
        // A layout shown this way leaves Scenes::CurrentName() empty, which the tests that expect
        // no change of scene compare against.
        Show(R"(Backdrop { source: "backgrounds/countryside" })");
    }

    void OpenCard()
    {
        study.PlayLesson(lesson);
        Advance(0.3s);
    }

    void WritePackage() const { WriteZip(lesson.ZipPath(), {{"config.json", R"({"parts":[]})"}}); }
    static QString ButtonText() { return TextOf("buttonText"); }
    // Waits in real time because the answer comes over the network, which the app's clock does not
    // move. False when the text has not come within the patience of WaitUntil.
    [[nodiscard]] static bool ButtonComesToSay(const QString& text)
    {
        return WaitUntil([&] { return ButtonText() == text; });
    }

    // Lets a download run to 25.6%, where it waits for server.Release.
    void DownloadAQuarter()
    {
        server.ServeLessonBytes(lesson.id, QByteArray(100'000, 'z'));
        server.HoldAfter(DownloadPath, 25'600);
        Tap("TẢI VỀ");
        // 25,600 of 100,000 bytes are 0.256 of the file. The button says 25% and not 26%, so the
        // percentage is cut off and not rounded.
        ASSERT_TRUE(ButtonComesToSay("ĐANG TẢI 25%"));
    }

    // Bound after the base constructor has started the app. A test that restarts the app has to go
    // through StudyManager::Instance again.
    StudyManager& study = *StudyManager::Instance;
    Lesson lesson{
        .id = 2, .name = "Rửa tay sạch, khỏe mỗi ngày", .grade_id = 20, .state = LessonState::AVAILABLE, .stt = 7};
};

TEST_F(StudyManagerTest, ALessonIsDownloadedAfterACutThenStartedCompletedAndReleased)
{
    OpenCard();
    EXPECT_EQ(TextOf("lessonOrder"), "Bài 7");
    EXPECT_EQ(TextOf("lessonName"), lesson.name);
    server.Cut(DownloadPath, 5000);
    Tap("TẢI VỀ");
    ASSERT_TRUE(ButtonComesToSay("THỬ LẠI"));
    // A download that was cut may leave neither a package nor a partial file under another name,
    // so hidden files are listed too.
    EXPECT_THAT(QFileInfo(lesson.ZipPath()).dir().entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    Screenshot("card-retry");

    server.ClearOverrides();
    // With the answer held back there is no progress to show yet, so the button has dots where the
    // percentage comes later.
    server.Hold(DownloadPath);
    Tap("THỬ LẠI");
    EXPECT_EQ(ButtonText(), "ĐANG TẢI...");
    server.Release(DownloadPath);
    ASSERT_TRUE(ButtonComesToSay("BẮT ĐẦU"));
    EXPECT_EQ(Find<Label>("buttonText")->OutlineColor().alpha(), 0);
    Screenshot("card-start");

    // Stands for a file left by an earlier unpacking. The start has to clear the folder first, or
    // old files would mix with those of the package.
    WriteFile(lesson.ExtractPath() + "/stale.txt", "old");
    Tap("BẮT ĐẦU");
    Settle();
    EXPECT_FALSE(Find<UILessonDialog>());
    EXPECT_EQ(Scenes::CurrentName(), "LessonScene");
    ASSERT_TRUE(study.LessonPlay());
    EXPECT_FALSE(study.LessonPlay()->parts.empty());
    EXPECT_FALSE(FileUtil::FileExists(lesson.ExtractPath() + "/stale.txt"));

    study.LessonCompleted();
    // A lesson may be completed more than once, but its id is stored once: the list below has to
    // be exactly {2}.
    study.LessonCompleted();
    const auto stored = LessonLearned::FromJson(ZORUserRepository::Instance().FindOne({})->lessons);
    EXPECT_EQ(stored.lessons, std::vector{2});
    EXPECT_EQ(stored.last_lesson, 2);

    // Release drops the lesson, its play data and the unpacked folder, but keeps the grade and the
    // school level. The package stays as well, which is why the next card offers the start at
    // once.
    study.Release();
    EXPECT_FALSE(study.Lesson() || study.LessonPlay());
    EXPECT_TRUE(study.Grade() && study.SchoolLevel());
    EXPECT_FALSE(FileUtil::DirectoryExists(lesson.ExtractPath()));
    study.PlayLesson(lesson);
    EXPECT_EQ(ButtonText(), "BẮT ĐẦU");
}

TEST_F(StudyManagerTest, ADownloadOutlivesItsCardAndANewCardJoinsIt)
{
    SignInAs(Demo::Administrator);
    OpenCard();
    DownloadAQuarter();
    Screenshot("card-downloading");
    Tap("Đóng");
    EXPECT_FALSE(Find<UILessonDialog>());

    OpenCard();
    EXPECT_EQ(ButtonText(), "ĐANG TẢI 25%");
    EXPECT_NEAR(Find<UILessonDialog>()->progress->FillAmount(), 0.256, 0.001);
    // A tap on the button of a running download must not send a second request. The single request
    // counted below covers both cards and this tap.
    Tap("button");
    server.Release(DownloadPath);
    ASSERT_TRUE(ButtonComesToSay("BẮT ĐẦU"));
    EXPECT_EQ(server.Requests(DownloadPath).size(), 1);
    Tap("Đóng");

    // The same download again, but now no card is open when it ends. With no button to watch, the
    // full size of the package shows that it has arrived.
    lesson.id = 3;
    OpenCard();
    DownloadAQuarter();
    Tap("Đóng");
    server.Release(DownloadPath);
    EXPECT_TRUE(WaitUntil([&] { return QFileInfo(lesson.ZipPath()).size() == 100'000; }));
}

TEST_F(StudyManagerTest, TheButtonFollowsTheLessonsStateTheUserAndTheConnection)
{
    using enum LessonState;
    const struct
    {
        Demo::DemoAccount account;
        bool online;
        LessonState state;
        const char* text;
        bool clickable;
    } cases[] = {
        {Demo::Teacher, true, LOCKED, "ĐANG KHÓA", false},
        {Demo::Teacher, true, PRIVATE, "CHƯA MỞ", false},
        {Demo::Teacher, true, COMPLETED, "BẮT ĐẦU", true},
        {Demo::Administrator, true, LOCKED, "TẢI VỀ", true},
        {Demo::Administrator, true, PRIVATE, "TẢI VỀ", true},
        {Demo::Administrator, false, LOCKED, "ĐANG KHÓA", false},
        {Demo::Administrator, false, AVAILABLE, "BẮT ĐẦU", true},
    };
    // The package is there in every row, so the text depends only on the account, the connection
    // and the state. Online, the administrator is still offered a download; offline, the same
    // account sees what a teacher would.
    WritePackage();
    for (const auto& each : cases) {
        // The loop variable is a reference into the table, so the pointer difference is the row's
        // index.
        SCOPED_TRACE(&each - cases);
        SignInAs(each.account);
        // Has to follow SignInAs, which sets the connection to online.
        AppManager::Instance->SetConnectionInternet(each.online);
        lesson.state = each.state;
        OpenCard();
        EXPECT_EQ(ButtonText(), each.text);
        EXPECT_EQ(FindItem("button")->isEnabled(), each.clickable);
        if (&each == cases)
            Screenshot("card-locked");
        Tap("Đóng");
        // Opening a card must not remove the package, even where the card offers to download it
        // again.
        EXPECT_TRUE(FileUtil::FileExists(lesson.ZipPath()));
    }
}

TEST_F(StudyManagerTest, AnAdministratorKeepsTheOldPackageUntilTheFreshOneHasArrived)
{
    SignInAs(Demo::Administrator);
    WriteFile(lesson.ZipPath(), "old");
    server.ServeLessonBytes(lesson.id, "fresh");
    // With the server down the download fails, and the old package has to survive that. It is
    // replaced only after the retry succeeds.
    server.Stop();
    OpenCard();
    Tap("TẢI VỀ");
    ASSERT_TRUE(ButtonComesToSay("THỬ LẠI"));
    EXPECT_EQ(ReadFile(lesson.ZipPath()), "old");

    ASSERT_TRUE(server.Start());
    Tap("THỬ LẠI");
    ASSERT_TRUE(ButtonComesToSay("BẮT ĐẦU"));
    EXPECT_EQ(ReadFile(lesson.ZipPath()), "fresh");
}

TEST_F(StudyManagerTest, APackageThatIsThereAlreadyIsFetchedAgainOnlyForRoleZero)
{
    server.ServeLessonBytes(lesson.id, "fresh");
    for (const auto& [role, kept] : {std::pair{5, "old"}, {0, "fresh"}}) {
        AppManager::Instance->GetUser()->role_id = role;
        // Without a package the card offers the download to both roles, so both reach the tap
        // below from the same button.
        QFile::remove(lesson.ZipPath());
        OpenCard();
        // The package appears behind the open card. Role 5 then finds it at the tap and keeps
        // "old", while role 0 downloads over it and ends with "fresh".
        WriteFile(lesson.ZipPath(), "old");
        Tap("TẢI VỀ");
        ASSERT_TRUE(ButtonComesToSay("BẮT ĐẦU"));
        EXPECT_EQ(ReadFile(lesson.ZipPath()), kept);
        Tap("Đóng");
    }
}

TEST_F(StudyManagerTest, ABrokenPackageIsDeletedSoThatItCanBeDownloadedAgain)
{
    // Four ways to be broken: no archive at all, an entry that climbs out of the folder, no
    // config.json, and a config.json that breaks off in the middle.
    const std::vector<ZipEntries> packages{
        {},
        {{"config.json", "{}"}, {"../escape.txt", "x"}},
        {{"slides/1.png", "x"}},
        {{"config.json", R"({"parts": [)"}},
    };
    for (const ZipEntries& entries : packages) {
        SCOPED_TRACE(&entries - packages.data());
        // The empty list cannot be written as a broken archive, so it becomes a file that is not a
        // zip.
        entries.empty() ? WriteFile(lesson.ZipPath(), "<html>") : WriteZip(lesson.ZipPath(), entries);
        OpenCard();
        Tap("BẮT ĐẦU");
        Settle();
        EXPECT_TRUE(IsShown(CannotOpen));
        EXPECT_FALSE(Find<UIDialog>());
        EXPECT_EQ(Scenes::CurrentName(), "");
        EXPECT_FALSE(FileUtil::DirectoryExists(lesson.ExtractPath()));
        Advance(4s);
        OpenCard();
        // The offer to download shows that the package is gone. Had it been kept, the card would
        // offer a start that fails the same way again.
        EXPECT_EQ(ButtonText(), "TẢI VỀ");
        Tap("Đóng");
    }
}

TEST_F(StudyManagerTest, AFailureOfTheDiskKeepsThePackage)
{
    WritePackage();
    // A file in this place keeps the folder from being made. The package is not to blame, so it
    // has to stay, unlike the broken ones above.
    WriteFile(lesson.ExtractPath(), "a file where the folder should be");
    study.SetLesson(lesson);
    study.StartLesson();
    Settle();
    EXPECT_TRUE(IsShown(CannotOpen));
    EXPECT_FALSE(study.LessonPlay());
    EXPECT_TRUE(FileUtil::FileExists(lesson.ZipPath()));
}

TEST_F(StudyManagerTest, ALessonThatWouldFillTheDiskIsNotOpenedAndKeepsItsPackage)
{
    WriteZip(lesson.ZipPath(), {{"config.json", R"({"parts":[]})"}, {"film.mp4", QByteArray(1 << 20, 'v')}});
    // The entries unpack to 1,048,588 bytes, 12 of them from config.json, but only 1,048,576 are
    // free beyond the margin. The room is short by 12 bytes.
    device.freeDiskSpace = ZipUtil::FreeSpaceMargin + (1 << 20);
    OpenCard();
    Tap("BẮT ĐẦU");
    Settle();
    EXPECT_TRUE(IsShown(NoRoom));
    Screenshot("no-room");
    EXPECT_FALSE(IsShown(CannotOpen));
    EXPECT_EQ(Logged("free on its disk"), 1);
    EXPECT_FALSE(FileUtil::DirectoryExists(lesson.ExtractPath()));
    EXPECT_TRUE(FileUtil::FileExists(lesson.ZipPath()));

    device.freeDiskSpace.reset();
    Advance(4s);
    // The refused start has left the lesson set, so this needs neither a card nor SetLesson.
    study.StartLesson();
    ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "LessonScene"; }));
}

// Unpacking the kept package again would fail again, so a disk that fills during the unpacking asks for room too: when
// its free room could not be read, and when another program took it after it was read.
TEST_F(StudyManagerTest, ADiskThatFillsWhileALessonUnpacksAsksForRoomAndKeepsThePackage)
{
    // The steps below run only when there is an argument. Without one, this run hands over to
    // ChildTest and returns.
    if (ChildTest::Argument().isEmpty()) {
        ChildTest::PassesWithOwnMounts(TempPath(""), 90'000);
        return;
    }
    WriteZip(lesson.ZipPath(), {{"config.json", R"({"parts":[]})"}, {"film.mp4", QByteArray(2 << 20, 'v')}});
    // The value -1 is the free room that could not be read, and 64 GiB the room that was there
    // when it was read. Neither stops the start beforehand, so the writing itself has to fail.
    for (const qint64 free : {qint64(-1), qint64(64) << 30}) {
        SCOPED_TRACE(free);
        device.freeDiskSpace = free;
        {
            // The film takes 2 MiB and this disk holds 1 MiB. The disk lasts only for the inner
            // block, so the start at the end of the test has room again.
            const SmallDisk disk(AppConstants::ExtractDir(), 1 << 20);
            OpenCard();
            Tap("BẮT ĐẦU");
            Settle();
            EXPECT_TRUE(IsShown(NoRoom));
            EXPECT_FALSE(IsShown(CannotOpen));
            EXPECT_FALSE(FileUtil::DirectoryExists(lesson.ExtractPath()));
        }
        EXPECT_TRUE(FileUtil::FileExists(lesson.ZipPath()));
        EXPECT_NE(Scenes::CurrentName(), "LessonScene");
        Advance(4s);
        EXPECT_FALSE(IsShown(NoRoom));
    }
    EXPECT_EQ(Logged("Cannot write"), 2);

    // With room made, the same package opens.
    OpenCard();
    Tap("BẮT ĐẦU");
    ASSERT_TRUE(WaitUntil([] { return Scenes::CurrentName() == "LessonScene"; }));
}

TEST_F(StudyManagerTest, AStartHappensOnceAndFindsThePlayDataInsideAWrappingFolder)
{
    // The config begins with a byte order mark, and its grade_id and path must not be taken over:
    // the path has to be the unpacked folder and the grade the lesson's own.
    WriteZip(lesson.ZipPath(), {{"Bài 7/config.json", "\xEF\xBB\xBF{\"grade_id\":9,\"path\":\"/etc/\",\"parts\":[]}"}});
    study.SetLesson(lesson);
    study.StartLesson();
    // Comes while the first start is still under way and has to be ignored, so only one loading
    // dialog may exist.
    study.StartLesson();
    EXPECT_EQ(FindAllIn<UILoadingDialog>(Root()).size(), 1);
    Settle();
    EXPECT_FALSE(Find<UILoadingDialog>());
    EXPECT_EQ(Scenes::CurrentName(), "LessonScene");
    ASSERT_TRUE(study.LessonPlay());
    EXPECT_EQ(study.LessonPlay()->path, lesson.ExtractPath() + "/Bài 7/");
    EXPECT_EQ(study.LessonPlay()->grade_id, 3);

    // Ids 1 and 27 come out 17 lower, 28 and 30 come out 18 lower, so 27 and 28 both give 10. Zero
    // and -1 give 0.
    for (const auto& [id, number] : {std::pair{-1, 0}, {0, 0}, {1, -16}, {27, 10}, {28, 10}, {30, 12}})
        EXPECT_EQ(StudyManager::GetGradeById(id, 1), number) << id;
}

TEST_F(StudyManagerTest, AStartThatIsCalledOffOpensNothingAndKeepsThePackage)
{
    const std::vector<std::function<void()>> interruptions{
        [&] { study.Release(); },
        [&] { study.SetLesson({.id = 3}); },
        [] {
            // Without the event loop, so that the scene changes before the unpacking can report.
            Scenes::Load("SplashScene");
            Clock::Advance(0s);
        },
    };
    WritePackage();
    for (const auto& interrupt : interruptions) {
        SCOPED_TRACE(&interrupt - interruptions.data());
        study.SetLesson(lesson);
        study.StartLesson();
        // Has to come before Settle, which would let the start run to its end.
        interrupt();
        Settle();
        // The last interruption leaves SplashScene loaded, so the name cannot be compared with an
        // empty one here.
        EXPECT_NE(Scenes::CurrentName(), "LessonScene");
        EXPECT_FALSE(Find<UIDialog>() || IsShown(CannotOpen) || study.LessonPlay());
        EXPECT_FALSE(FileUtil::DirectoryExists(lesson.ExtractPath()));
        EXPECT_TRUE(FileUtil::FileExists(lesson.ZipPath()));
    }
}

TEST_F(StudyManagerTest, TheCardLooksTheAgeOfTheLessonsSchoolLevel)
{
    // Nothing but its name can mark this new level as preschool, and the capitals show that their
    // use must not matter.
    SchoolLevelRepository::Instance().Insert(SchoolLevel{.id = 9, .name = "Trường MẦM NON"});
    GradeRepository::Instance().Insert({Grade{.id = 90, .id_school_levels = "9"},
        Grade{.id = 91, .id_school_levels = "1,3"}, Grade{.id = 92, .id_school_levels = "2"}, Grade{.id = 0}});
    const struct
    {
        // These go into the lesson's grade_id and thematic_id. The last two rows share grade 77,
        // so there the topic alone decides between junior and major.
        int grade, topic;
        QString card;
    } cases[] = {{90, 0, "preschool"}, {91, 1, "major"}, {92, 0, "major"}, {0, 1, "preschool"}, {20, 1, "junior"},
        {77, 3, "junior"}, {77, 77, "major"}};
    for (const auto& each : cases) {
        lesson.grade_id = each.grade;
        lesson.thematic_id = each.topic;
        OpenCard();
        EXPECT_EQ(FindIn<Picture>(Find<UILessonDialog>())->Source(), "cards/lesson-" + each.card) << each.grade;
        Screenshot("card-" + each.card);
        Tap("Đóng");
    }

    lesson.name = QString("Kỹ năng phòng tránh đuối nước khi đi chơi. ").repeated(5);
    OpenCard();
    // However long the name is, its painted text has to stay within the height of its item.
    const QQuickItem* name = FindItem("lessonName");
    EXPECT_LE(name->property("paintedHeight").toDouble(), name->height());
    Screenshot("card-long-name");
}

TEST_F(StudyManagerTest, ThereIsNoCardBeforeItsTemplateHasLoaded)
{
    // The new app starts without the templates that the fixture's constructor loaded into the old
    // one.
    RestartApp();
    OpenDatabase();
    StudyManager::Instance->PlayLesson(lesson);
    EXPECT_FALSE(Find<UILessonDialog>());
    EXPECT_EQ(Logged("DialogManager: "), 1);
}

} // namespace
