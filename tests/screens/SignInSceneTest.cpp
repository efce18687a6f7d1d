/*
 * Drives the sign-in screen by keys and taps against a scripted server, then checks what the user
 * sees, what the server was asked and what the app kept. The fixture answers the notice request
 * and loads the scene. A test then sets up its answers, submits the form and plays time forward
 * until HomeScene is current. The scene asks for its notice as it loads and for lessons after a
 * login, so answers, holds and faults have to be in place before the step that sends the request.
 * Tests that revisit the screen rely on preferences, credentials and the database outliving the
 * scene.
 */
#include "screens/signin/SignInScene.h"
#include "core/AppConstants.h"
#include "core/FileUtil.h"
#include "data/Repositories.h"
#include "platform/Scenes.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "support/RequestFaults.h"

#include <QDirIterator>

namespace {

class SignInSceneTest : public AppTest
{
protected:
    SignInSceneTest()
    {
        SyncReferenceData();
        // Has to come before LoadScene, because the scene requests the notice when it loads. Code
        // 0 without data means there is no notice to cover the form.
        server.Answer("/api/notify", 200, R"({"code":0})");
        LoadScene("SignInScene");
    }

    static InputField* Email() { return Find<InputField>("inputEmail"); }
    static InputField* Password() { return Find<InputField>("inputPassword"); }
    static bool IsHome() { return Scenes::CurrentName() == "HomeScene"; }

    static void Submit(const QString& email = Demo::Teacher.Email, const QString& password = Demo::Teacher.Password)
    {
        Email()->SetText(email);
        Password()->SetText(password);
        Tap("Đăng nhập");
    }

    // Signs in on a fresh screen, as the user that the server then describes.
    void SignInGetting(QJsonObject user)
    {
        // The token belongs to the demo teacher even when the described user has another email,
        // because Submit logs in with the teacher's credentials.
        user.insert("token", server.TokenFor(Demo::Teacher.Email));
        // A case may bring its own email, such as the trial address, so the default fills in just
        // when none is given.
        if (!user.contains("email"))
            user.insert("email", Demo::Teacher.Email);
        server.Answer("/api/login", 200, QJsonDocument(QJsonObject{{"code", 0}, {"data", user}}).toJson());
        LoadScene("SignInScene");
        Submit();
        ASSERT_TRUE(PlayUntil(IsHome));
    }

    // Waits until the app has had the answer to its next request for the notice.
    void RevisitWithNotice(const QByteArray& notice)
    {
        server.Answer("/api/notify", 200, R"({"code":0,"data":)" + notice + '}');
        // Counted before the reload, because the fixture's own load may already have asked once.
        // Waiting for more than this number proves that the new visit sent its request.
        const qsizetype before = server.Requests("/api/notify").size();
        LoadScene("SignInScene");
        // The request being logged says only that it reached the server. The second condition
        // waits until no transfer is still running against its timeout, so the answer is in as
        // well.
        ASSERT_TRUE(PlayUntil([&] { return server.Requests("/api/notify").size() > before && !Transfer::AnyTimed(); }));
        Settle();
    }
};

using SignInFaultTest = WithRequestFault<SignInSceneTest>;

} // namespace

TEST_F(SignInSceneTest, SignsInByKeyboardAndPreparesTheHomeScreen)
{
    // A lesson the server does not have. Its absence at the end shows that signing in replaces the
    // stored list and does not merge into it.
    LessonRepository::Instance().ReplaceAll({Lesson{.id = 999}});
    Screenshot("sign-in");
    // Nothing is tapped first: typing reaches the email field because it has the focus when the
    // screen opens. Return then moves on to the password without submitting, hence no toast about
    // a missing email.
    Type(Demo::Teacher.Email);
    Press(Qt::Key_Return);
    EXPECT_TRUE(Password()->IsSelected());
    EXPECT_FALSE(IsShown("Chưa nhập email."));
    Type(Demo::Teacher.Password);
    Tap("Hiện mật khẩu");
    EXPECT_FALSE(Password()->Password());
    Tap("Ẩn mật khẩu");
    EXPECT_TRUE(Password()->Password());

    // Both answers are held so that the two waiting states can be looked at one after the other.
    server.Hold("/api/login");
    server.Hold("/api/lessons");
    // Return sends the one login request. The two taps that follow arrive while it is pending and
    // are each logged as skipped, which gives the count of 2 here and the single login request
    // checked below.
    Press(Qt::Key_Return);
    Tap("Đăng nhập");
    Tap("Dùng thử");
    EXPECT_EQ(Logged("Skip sign in"), 2);
    Screenshot("sign-in-waiting");
    server.Release("/api/login");
    // The lessons are requested only once the login is answered, and holding them keeps the
    // loading message up long enough to check.
    ASSERT_TRUE(PlayUntil([&] { return !server.Requests("/api/lessons").isEmpty(); }));
    EXPECT_TRUE(IsShown("Đang tải dữ liệu") && IsShown("Vui lòng đợi trong giây lát..."));
    server.Release("/api/lessons");
    ASSERT_TRUE(PlayUntil(IsHome));

    EXPECT_EQ(server.Requests("/api/login").size(), 1);
    EXPECT_EQ(server.Requests("/api/lessons").first().Query, "isAdmin=1");
    EXPECT_TRUE(AppManager::Instance->connectionInternet());
    EXPECT_EQ(AppManager::Instance->GetUser()->email, Demo::Teacher.Email);
    EXPECT_TRUE(ZORUserRepository::Instance().FindOneByEmail(Demo::Teacher.Email));
    EXPECT_TRUE(LessonRepository::Instance().FindOne(Where(&Lesson::id) == 1));
    EXPECT_FALSE(LessonRepository::Instance().FindOne(Where(&Lesson::id) == 999));
    EXPECT_TRUE(QFile::exists(AppManager::Instance->GetRandomBackgroundAudioClip()));
    EXPECT_TRUE(QFile::exists(AppManager::Instance->GetRandomBackgroundSprite()));
}

TEST_F(SignInSceneTest, RefusesAFormThatIsEmptyOrMalformedWithoutAsking)
{
    const auto badEmail = "Email không đúng định dạng hoặc có ký tự latin mời bạn kiểm tra lại bộ gõ.";
    // Email, password and expected toast. A capital letter or a trailing space makes the email
    // malformed, so the form does not tidy it up, and accented letters are refused in the
    // password.
    const std::vector<std::array<QString, 3>> cases{
        {"", "secret", "Chưa nhập email."},
        {"Co@zor.example", "secret", badEmail},
        {"co@zor.example", "mậtkhẩu", "Mật khẩu không đúng định dạng có ký tự latin mời bạn kiểm tra lại bộ gõ."},
        {"co@zor.example ", "secret", badEmail},
        {"co@zor.example", "  ", "Chưa nhập email."},
    };
    for (const auto& [email, password, toast] : cases) {
        // Puts the focus on the password, so that finding it on the email after the loop shows
        // that a refusal moved it there.
        Password()->Select();
        Submit(email, password);
        EXPECT_TRUE(IsShown(toast)) << email.toStdString();
    }
    EXPECT_TRUE(Email()->IsSelected());
    EXPECT_TRUE(server.Requests("/api/login").isEmpty());
    Tap("Thoát");
    EXPECT_TRUE(device.quit);
}

TEST_F(SignInSceneTest, RemembersTheLoginOnlyInTheCredentialStoreAndNeverTheTrial)
{
    // Coming back to the screen after reaching home shows what the sign-in left behind, since the
    // form is filled from the stores again.
    const auto signInAndReturn = [this](const QString& button) {
        Tap(button);
        ASSERT_TRUE(PlayUntil(IsHome));
        LoadScene("SignInScene");
    };
    // Both passes first sign in with the box ticked and see the login come back. The first pass
    // then unticks it and signs in normally; the second leaves it ticked and enters as a trial
    // user. Either way the stored login must be gone, which also leaves the box unticked for the
    // next pass to tick.
    for (const bool trial : {false, true}) {
        Tap("Ghi nhớ đăng nhập");
        Email()->SetText(Demo::Teacher.Email);
        Password()->SetText(Demo::Teacher.Password);
        signInAndReturn("Đăng nhập");
        EXPECT_TRUE(Find<UICheckBox>()->IsChecked);
        EXPECT_EQ(Email()->Text(), Demo::Teacher.Email);
        EXPECT_EQ(Password()->Text(), Demo::Teacher.Password);
        EXPECT_EQ(Logged(Demo::Teacher.Password), 0);
        // Walks through every file under the test's temporary folder, so the password would be
        // found in preferences, database or logs alike.
        for (QDirIterator files(TempPath(""), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_FALSE(ReadFile(files.next()).contains(Demo::Teacher.Password)) << files.filePath().toStdString();

        if (!trial)
            Tap("Ghi nhớ đăng nhập");
        signInAndReturn(trial ? "Dùng thử" : "Đăng nhập");
        EXPECT_EQ(AppManager::Instance->IsTrialUser(), trial);
        EXPECT_FALSE(Find<UICheckBox>()->IsChecked);
        // The fallback "?" would turn up here if the key were absent, so the check needs a value
        // that was really written over the old email.
        EXPECT_EQ(Preferences().Load(AppConstants::KeySaveLoginEmail, "?"), "");
        EXPECT_TRUE(credentials.entries.isEmpty());
    }
}

TEST_F(SignInSceneTest, ARememberedPasswordThatComesLateNeverOverwritesTyping)
{
    // Keeps the callback instead of calling it, so the test decides when the stored password
    // arrives. It is static because ReplaceCredentials is given its address, which must stay valid
    // after the test body ends.
    static struct : MemoryCredentials
    {
        void Read(const QString&, std::function<void(QString)> onRead) override { answer = std::move(onRead); }
        std::function<void(QString)> answer;
    } slow;
    ReplaceCredentials(&slow);
    Preferences().Save(AppConstants::KeySaveLogin, 1);
    Preferences().Save(AppConstants::KeySaveLoginEmail, Demo::Teacher.Email);
    // Email in the form, password typed so far and password expected after the late answer. The
    // stored one fills an empty field for the remembered email, yields to typed text, and is
    // dropped when the email has changed, since it belongs to another login.
    const std::vector<std::array<QString, 3>> cases{
        {Demo::Teacher.Email, "", "stored"}, {Demo::Teacher.Email, "typed", "typed"}, {Demo::Leader.Email, "", ""}};
    for (const auto& [email, typed, expected] : cases) {
        LoadScene("SignInScene");
        Email()->SetText(email);
        Password()->SetText(typed);
        // Each LoadScene starts a new read and so replaces the callback; this answers the read of
        // the current scene.
        slow.answer("stored");
        EXPECT_EQ(Password()->Text(), expected);
    }
}

TEST_F(SignInSceneTest, ShowsANoticeOnceUnlessItRepeats)
{
    RevisitWithNotice(R"({"id":5,"title":"Tiêu đề","content":"Tin mới"})");
    EXPECT_TRUE(IsShown("Tin mới") && !IsShown("Tiêu đề"));
    EXPECT_THAT(PlayingSounds(), testing::Contains("sounds/tap"));
    Tap("Đóng");
    EXPECT_TRUE(Email()->IsSelected());

    // The same id without a repeat flag stays hidden, because id 5 was remembered when it was
    // first shown.
    RevisitWithNotice(R"({"id":5,"content":"Tin mới"})");
    EXPECT_FALSE(IsShown("Tin mới"));
    RevisitWithNotice(R"({"id":2,"content":"Tin cũ","repeat":true})");
    EXPECT_TRUE(IsShown("Tin cũ"));
    // The remembered id goes from 5 down to 2: it is that of the last notice shown, not the
    // highest one seen.
    EXPECT_EQ(Preferences().Load(AppConstants::KeyLastNotify, 0), 2);
}

TEST_F(SignInSceneTest, NotesTheSchoolLevelOfTheUser)
{
    // For role 2 the grade decides: 33 gives "3", while 404 ends in "-1". Neighbouring cases
    // expect different codes, so a value left from the previous sign-in cannot pass.
    const std::vector<std::pair<QJsonObject, QString>> cases{
        {{{"role_id", 20}, {"grade_id", 18}}, "5"},
        {{{"role_id", 22}, {"email", settings.TrialEmail}}, "-1"},
        {{{"role_id", 16}, {"email", settings.TrialEmail.toUpper()}}, "-2"},
        {{{"role_id", 2}, {"grade_id", 33}}, "3"},
        {{{"role_id", 2}, {"grade_id", 404}}, "-1"},
    };
    for (const auto& [user, code] : cases) {
        SignInGetting(user);
        EXPECT_EQ(SaveStore().Load(AppConstants::S3LastSchoolLevel, ""), code);
    }
}

TEST_F(SignInSceneTest, APackReplacesTheOldOneOnlyWhenItIsWhole)
{
    // Music and background are offered as the same zip, so each offer tests both installs at once.
    const auto offer = [&](const QString& version, int status, const QByteArray& zip) {
        server.Answer("/pack.zip", status, zip);
        const QJsonObject pack{{"url", server.BaseUrl() + "/pack.zip"}, {"version", version}};
        SignInGetting({{"assets_music", pack}, {"assets_background", pack}});
    };
    const auto expectInstalled = [](const QString& version, const QString& name) {
        EXPECT_EQ(SaveStore().Load(AppConstants::S3AssetAudioVersion, ""), version);
        EXPECT_EQ(SaveStore().Load(AppConstants::S3AssetBackgroundVersion, ""), version);
        // The files are drawn at random, so one draw could miss a leftover by luck. Eight draws
        // make it likely that a file of the old pack, or an unwanted one from the new, would show
        // up.
        for (int draw = 0; draw < 8; ++draw) {
            EXPECT_EQ(
                AppManager::Instance->GetRandomBackgroundAudioClip(), AppConstants::ExtracAudioDir() + name + ".OGG");
            EXPECT_EQ(
                AppManager::Instance->GetRandomBackgroundSprite(), AppConstants::ExtracBackgroundDir() + name + ".png");
        }
        // Just the music and background folders may remain; a ".old" or ".new" folder left by an
        // install would raise the count.
        EXPECT_EQ(FileUtil::GetDirectories(AppConstants::AppData() + "/extracts").size(), 2);
    };
    // Besides one sound and one picture, the zip holds an empty x.jpg and an empty file at the
    // path in other. Neither may ever be drawn. The upper-case ".OGG" checks that the extension is
    // matched whatever its case.
    const auto packOf = [&](const QString& name, const QString& other = "sub/x.png") {
        const QByteArray tone = ReadFile(SourcePath("tests/support/media/tone.ogg"));
        WritePicture(TempPath("picture.png"));
        WriteZip(TempPath("pack.zip"),
            {{name + ".OGG", tone}, {name + ".png", ReadFile(TempPath("picture.png"))}, {"x.jpg", ""}, {other, ""}});
        return ReadFile(TempPath("pack.zip"));
    };

    offer("5", 200, packOf("first"));
    expectInstalled("5", "first");
    RestartApp();
    OpenDatabase();
    // None of these four offers may change anything: an unchanged version, a failed download, a
    // body that is no zip, and a zip with an entry that points outside its folder. The restart
    // before them shows that the installed version is remembered between runs.
    offer("5", 200, packOf("same-version"));
    offer("6", 500, "");
    offer("6", 200, "not a zip");
    offer("6", 200, packOf("hostile", "../outside.png"));
    expectInstalled("5", "first");
    // One error for the music and one for the background, both from the single offer with status
    // 500.
    EXPECT_EQ(Logged("Error code: 500"), 2);
    // Version 4 replaces 5, so a pack is installed when its version differs, not when it is
    // higher.
    offer("4", 200, packOf("second"));
    expectInstalled("4", "second");
}

TEST_F(SignInSceneTest, APackLeftAsideByAnInstallThatStoppedComesBack)
{
    // What the app leaves when it is killed between moving the old music aside and moving the new in, and what the
    // next start then makes of the folder.
    const QString music = QDir::cleanPath(AppConstants::ExtracAudioDir());
    const QByteArray tone = ReadFile(SourcePath("tests/support/media/tone.ogg"));
    WriteFile(music + ".old/old.ogg", tone);
    WriteFile(music + ".new/half.ogg", tone.left(100));
    SaveStore().Save(AppConstants::S3AssetAudioVersion, "0.9");
    // The download fails, so the music found afterwards can only come from the folder set aside,
    // not from a new install.
    server.Answer("/packs/music.zip", 500, "");
    Submit();
    ASSERT_TRUE(PlayUntil(IsHome));
    EXPECT_EQ(AppManager::Instance->GetRandomBackgroundAudioClip(), music + "/old.ogg");
    // Both side folders are gone: the old one was moved back into place and the half-written one
    // was thrown away.
    EXPECT_THAT(FileUtil::GetDirectories(AppConstants::AppData() + "/extracts"),
        testing::UnorderedElementsAre(music, QDir::cleanPath(AppConstants::ExtracBackgroundDir())));

    // Brings back the server's usual answers, so the pack can now be downloaded and old.ogg gives
    // way to its two files.
    server.ClearOverrides();
    LoadScene("SignInScene");
    Submit();
    ASSERT_TRUE(PlayUntil(IsHome));
    EXPECT_EQ(SaveStore().Load(AppConstants::S3AssetAudioVersion, ""), "1");
    EXPECT_THAT(FileUtil::GetFiles(music), testing::ElementsAre(music + "/morning.ogg", music + "/river.ogg"));
}

TEST_F(SignInSceneTest, CanTryAgainAfterTenSilentSecondsOrAnAnswerThatCannotBeUsed)
{
    const auto fails
        = [] { return WaitUntil([] { return IsShown("Xảy ra lỗi khi đăng nhập, vui lòng kiểm tra kết nối."); }, 5s); };
    server.Hold("/api/login");
    Submit();
    // Moves the transfer's clock past its limit, so the test need not wait ten real seconds.
    Transfer::SkipTime(10s);
    EXPECT_TRUE(fails());

    // Lets the previous toast disappear; otherwise the next check would be met by the old message.
    Advance(4s);
    server.Release("/api/login");
    server.Answer("/api/login", 200, R"({"code":0})");
    Submit();
    EXPECT_TRUE(fails());

    Advance(4s);
    server.ClearOverrides("/api/login");
    // The login answer is good this time, but the user cannot be stored. The warning naming the
    // table is expected, so it is allowed beforehand.
    DatabaseConnector::Instance().Connection().Execute("DROP TABLE ZORUser");
    AllowWarning("ZORUser");
    Submit();
    EXPECT_TRUE(fails());
    EXPECT_FALSE(Find<SignInScene>()->IsSignIn());
}

TEST_P(SignInFaultTest, NoticeIsSilentLoginToastsAndLessonsStay)
{
    Break("/notify");
    Break("/login");
    Advance(0.5s);
    ASSERT_TRUE(PlayThroughFaultUntil([] { return !Transfer::AnyTimed(); }));
    EXPECT_FALSE(IsShown("Thông báo"));

    Submit();
    // When the server answers with a code other than 0, its own message is shown. The other faults
    // bring no usable message and get the general one.
    const QString toast = GetParam() == RequestFault::CodeNotZero
        ? FaultMessage
        : "Xảy ra lỗi khi đăng nhập, vui lòng kiểm tra kết nối.";
    ASSERT_TRUE(PlayThroughFaultUntil([&] { return IsShown(toast); }));
    EXPECT_EQ(Password()->Text(), Demo::Teacher.Password);
    EXPECT_FALSE(AppManager::Instance->GetUser());

    const size_t lessons = LessonRepository::Instance().FindAll().size();
    Repair();
    // Holding the login keeps the lessons request from being sent until its fault is in place.
    // Failing lessons must not stop the user from getting home.
    server.Hold("/api/login");
    Submit();
    Break("/lessons");
    server.Release("/api/login");
    ASSERT_TRUE(PlayThroughFaultUntil(IsHome));
    EXPECT_EQ(LessonRepository::Instance().FindAll().size(), lessons);
    // Which of the two messages is logged depends on the fault, so the sum asks for exactly one of
    // them.
    EXPECT_EQ(Logged("❌ Lỗi khi tải lesson") + Logged("⚠ API trả về lỗi"), 1);
}
INSTANTIATE_TEST_SUITE_P(, SignInFaultTest, EveryRequestFault(), testing::PrintToStringParamName());

// The lessons that an offline start offers are those of the last sign-in.
TEST_F(SignInSceneTest, ALessonListThatSaysNoCodeLeavesTheLessonsAsTheyWere)
{
    Submit();
    ASSERT_TRUE(PlayUntil(IsHome));
    const size_t lessons = LessonRepository::Instance().FindAll().size();
    // With no lessons to begin with, comparing the counts below would prove nothing.
    ASSERT_GT(lessons, 0U);
    for (const QByteArray& body : CodelessAnswers) {
        server.Answer("/api/lessons", 200, body);
        LoadScene("SignInScene");
        Submit();
        ASSERT_TRUE(PlayUntil(IsHome)) << body.toStdString();
        EXPECT_EQ(LessonRepository::Instance().FindAll().size(), lessons) << body.toStdString();
    }
    // One log entry for each body shows that every answer was refused, not taken as an equal list.
    EXPECT_EQ(Logged("❌ Lỗi khi tải lesson"), CodelessAnswers.size());
}
