/*
 * Plays the splash scene from launch to the scene or dialog it ends in, against a local demo
 * server whose answers a test overrides, holds back or cuts short. A launch records the message
 * label's texts in a shared list, so a test can compare the order of the steps with the requests
 * the server received. The update fixture adds a second server over HTTPS for installers and reads
 * the outcome from a fake device, which notes opened addresses, started processes and quitting.
 * Overrides have to be in place before the launch that should meet them, and they last over later
 * launches until cleared.
 */
#include "screens/splash/SplashScene.h"
#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "platform/Assets.h"
#include "platform/Scenes.h"
#include "platform/Stores.h"
#include "services/AppManager.h"
#include "support/RequestFaults.h"

#include <QCryptographicHash>
#include <QSslConfiguration>

namespace {

// Keeps what the splash tests share: launching, waiting for a text or a scene, and counting the
// rows of the synced tables.
class SplashSceneTest : public AppTest
{
protected:
    static constexpr auto OfflineQuestion = "Bạn có muốn tiếp tục với chế độ ngoại tuyến không?";
    // The order counts: the first test expects the requests in this order, and TableSizes() lists
    // its tables in the same one, so index 2 is thematic and index 3 is provinces in both.
    static inline const QStringList ReferencePaths{
        "/roles", "/grades3", "/thematic", "/provinces", "/districts", "/schoolLevel", "/schools"};

    // Restarts the app and opens the splash scene without playing it on, so a test can still
    // change the scene before its first request.
    void Launch()
    {
        RestartApp();
        LoadScene("SplashScene");
        // Cleared after the scene has loaded and before the connection is made, so the list holds
        // only label changes of this launch. The label belongs to the new scene, which is why
        // every launch connects again.
        statuses.clear();
        const Label* label = Find<SplashScene>()->messageLabel;
        QObject::connect(label, &Label::textChanged, [this, label] { statuses << label->Text(); });
    }

    // True as soon as the text is on screen at some moment of play; a text that passes quickly
    // still counts.
    static bool Shows(const QString& text)
    {
        return PlayUntil([&] { return IsShown(text); });
    }
    static bool Reaches(const QString& scene)
    {
        return PlayUntil([&] { return Scenes::CurrentName() == scene; });
    }
    // A full start with a connection, ending at sign-in. ASSERT_TRUE needs a function returning
    // void and leaves only this function, so the calling test goes on after a failure here.
    void StartUp()
    {
        Launch();
        ASSERT_TRUE(Reaches("SignInScene"));
    }

    // Expands to one FindAll() for each row type; a braced list is evaluated left to right, so the
    // sizes come in the order of the template arguments.
    template <class... Rows>
    static std::vector<size_t> Count()
    {
        return {GenericRepository<Rows>().FindAll().size()...};
    }
    static auto TableSizes() { return Count<Role, Grade, Thematic, Province, District, SchoolLevel, School>(); }

    QStringList statuses;
};

// Adds what an update needs: an HTTPS server whose certificate the app accepts, and a version
// entry made for one platform.
class AppUpdateTest : public SplashSceneTest
{
protected:
    // Uses EXPECT because gtest's ASSERT macros cannot be used in a constructor. The default SSL
    // configuration is shared by the whole process, so the certificate is added to a copy and the
    // destructor puts the usual one back for later tests.
    AppUpdateTest()
    {
        EXPECT_TRUE(secure.Start());
        QSslConfiguration trusting = _usual;
        trusting.addCaCertificate(QSslCertificate(secure.CertificatePem()));
        QSslConfiguration::setDefaultConfiguration(trusting);
        // A body of 1000 bytes makes progress easy to reckon: 250 bytes are 25,00%.
        secure.Answer("/setup", 200, QByteArray(1000, 'x'));
        // The plain server answers the same path with success, so when an HTTP address is refused,
        // a missing file cannot be the reason.
        server.Answer("/setup", 200, "not over HTTPS");
    }
    ~AppUpdateTest() override { QSslConfiguration::setDefaultConfiguration(_usual); }

    // Launches on that system, with an entry for it alone: a sound installer, but for `changes`.
    void Offer(Platform platform, const QJsonObject& changes = {})
    {
        // The default entry has no open_url, so it leads to the download; a test adds or replaces
        // single keys through `changes`.
        QJsonObject entry{{"version", "3.1"}, {"download_url", secure.BaseUrl() + "/setup"}, {"filename", "zor.pkg"}};
        for (const QString& key : changes.keys())
            entry[key] = changes[key];
        // The enum's number picks the name, so this list must follow the order of Platform's
        // members. at() throws for a number beyond the list instead of reading past it.
        const QString name = std::array{"win", "win", "mac", "android", "ios"}.at(size_t(platform));
        server.Answer(Demo::VersionPath, 200, QJsonDocument(QJsonObject{{name, entry}}).toJson());
        // The platform is set and the device's records are emptied before the launch, so in a loop
        // each round is judged by its own actions alone.
        device.platform = platform;
        device.quit = false;
        device.openedUrls.clear();
        device.startedProcesses.clear();
        device.checkedSignatures.clear();
        Launch();
    }
    QString Installer() const { return device.DocumentsPath() + "/zor.pkg"; }

    // Linux is left out on purpose of these loops; it has its own case among the starts that
    // install nothing.
    static constexpr std::array Systems{Platform::Windows, Platform::MacOS, Platform::Android, Platform::IOS};
    Demo::DemoServer secure{SourcePath("demo/data"), Demo::DemoServer::Scheme::Https};

private:
    // Copied by its initializer, before the constructor body changes the default, so it still
    // holds the configuration without the test certificate.
    QSslConfiguration _usual = QSslConfiguration::defaultConfiguration();
};

using SyncFaultTest = WithRequestFault<SplashSceneTest>;

} // namespace

TEST_F(SplashSceneTest, FirstStartSyncsEverythingInOrderAndTheSecondFetchesNoMedia)
{
    Launch();
    EXPECT_TRUE(device.fullScreen);
    // Nothing may be requested in the first 0.49 s, while the splash picture stands alone.
    Advance(0.49s);
    Screenshot("splash");
    EXPECT_TRUE(server.Requests().isEmpty());
    ASSERT_TRUE(Reaches("SignInScene"));

    // Fourteen texts are expected: seven lists, six media files and the closing one. The paths
    // begin with the connection probe, the version and the catalogue, followed by the lists.
    QStringList expected;
    QStringList paths{"/", Demo::VersionPath, Demo::CataloguePath};
    for (int step = 1; step <= 7; ++step) {
        expected << QString("Đang đồng bộ dữ liệu (%1/7)...").arg(step);
        paths << "/api" + ReferencePaths[step - 1];
    }
    for (int file = 1; file <= 6; ++file)
        expected << QString("Đang tải tài nguyên bài học (%1/6)...").arg(file);
    EXPECT_EQ(statuses, expected << "Đang khởi tạo ứng dụng...");
    // Only the first two of the six media requests are pinned down, an intro before its chapter
    // picture.
    paths << "/media/grade-19/intro.mp4"
          << "/media/grade-19/chapter.png";
    // value() gives an empty request when the server saw fewer than expected, so a short list
    // fails the comparison rather than reading out of range.
    for (qsizetype i = 0; i < paths.size(); ++i)
        EXPECT_EQ(server.Requests().value(i).Path, paths[i]);
    EXPECT_THAT(TableSizes(), testing::Each(testing::Gt(0U)));
    EXPECT_TRUE(AppManager::Instance->connectionInternet());
    EXPECT_FALSE(AppManager::Instance->GetUser());
    EXPECT_EQ(ReadFile(AppConstants::ExtracAssetsdDir() + "asset_school_level_credit3.png"),
        ReadFile(SourcePath("demo/data/media/school-level-3/credit.png")));

    // The second start finds its media stored. The filter matches part of a text, so it would
    // catch a message about lesson media and one about app resources alike.
    StartUp();
    EXPECT_THAT(statuses.filter("tài nguyên"), testing::IsEmpty());
}

TEST_F(SplashSceneTest, AsksAboutOfflineModeAfterEachFailedProbe)
{
    // Three probes take three courses: the first is answered with 404, the second gets no answer
    // until its time runs out, and the third succeeds. "Không" declines offline mode and so starts
    // the next probe.
    server.Answer("/", 404, "");
    Launch();
    ASSERT_TRUE(Shows(OfflineQuestion));
    Advance(1s);
    Screenshot("splash-offline");

    server.Hold("/");
    Tap("Không");
    // Waits until the second probe has reached the server; skipping time earlier would not touch
    // that request.
    ASSERT_TRUE(PlayUntil([&] { return server.Requests("/").size() == 2; }));
    EXPECT_FALSE(IsShown(OfflineQuestion));
    Transfer::SkipTime(32s);
    ASSERT_TRUE(Shows(OfflineQuestion));

    server.ClearOverrides();
    Tap("Không");
    EXPECT_TRUE(Reaches("SignInScene"));
}

TEST_F(SplashSceneTest, OfflineOpensTheHomeScreenWithTheStoredUserOrWithNone)
{
    // Goes offline and checks that the closing text is the only one, which means that no list and
    // no media file was attempted.
    const auto startOffline = [&] {
        Launch();
        ASSERT_TRUE(Shows(OfflineQuestion));
        Tap("Có");
        ASSERT_TRUE(Reaches("HomeScene"));
        EXPECT_EQ(statuses, QStringList{"Đang khởi tạo ứng dụng..."});
        EXPECT_FALSE(AppManager::Instance->connectionInternet());
    };
    // The server stays down for both runs. The second differs only in the user stored by SignInAs,
    // who must survive the restart inside Launch().
    server.Stop();
    startOffline();
    EXPECT_FALSE(AppManager::Instance->GetUser());

    SignInAs(Demo::Teacher);
    startOffline();
    ASSERT_TRUE(AppManager::Instance->GetUser());
    EXPECT_EQ(AppManager::Instance->GetUser()->email, Demo::Teacher.Email);
}

TEST_F(SplashSceneTest, ShowsProgressWhileRemoteMediaArrive)
{
    // Padded with spaces to exactly 800 bytes, the size given in the entry; the hash is taken
    // after padding because it must match the bytes as sent.
    const QByteArray picture
        = QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 7 9'/>").leftJustified(800);
    const QString hash = QCryptographicHash::hash(picture, QCryptographicHash::Sha256).toHex();
    const QJsonObject entry{{"key", "icons/home"}, {"file", "home.svg"}, {"size", 800}, {"sha256", hash}};
    server.Answer(Demo::CataloguePath, 200, QJsonDocument(QJsonArray{entry}).toJson());
    server.Answer("/catalogue/home.svg", 200, picture);
    // 500 of 800 bytes are 62,50%, and 0.625 is exact in binary, so the slider can be compared
    // without a tolerance. Holding the roles list keeps the scene at step 1/7 once the picture is
    // through.
    server.HoldAfter("/catalogue/home.svg", 500);
    server.Hold("/api/roles");
    Launch();
    ASSERT_TRUE(Shows("Đang tải tài nguyên ứng dụng (62,50%)..."));
    EXPECT_EQ(statuses.first(), "Đang kiểm tra tài nguyên ứng dụng...");
    EXPECT_EQ(Find<Slider>("slider")->Value(), 0.625);
    EXPECT_TRUE(IsShown("slider"));
    Screenshot("splash-progress");

    server.Release("/catalogue/home.svg");
    ASSERT_TRUE(Shows("Đang đồng bộ dữ liệu (1/7)..."));
    EXPECT_FALSE(IsShown("slider"));
    // The width of 7 comes from the viewBox of the picture just sent, so the downloaded sprite is
    // the one in use.
    EXPECT_EQ(Assets::SpriteNow("icons/home")->Width(), 7);
}

TEST_F(SplashSceneTest, QuitsWhenTheRemoteContentCannotBeLoaded)
{
    Launch();
    // Has to be set between loading the scene and playing it, before the scene uses the reference.
    Find<SplashScene>()->updateAssetRef = "layouts/Missing";
    ASSERT_TRUE(Shows("Không thể tải tài nguyên từ máy chủ. Vui lòng kiểm tra lại internet trên thiết bị của bạn."));
    EXPECT_FALSE(device.quit);
    Tap("Đồng ý");
    EXPECT_TRUE(device.quit);
    // The sync must not begin without the remote content, not even behind the dialog.
    EXPECT_TRUE(server.Requests("/api/roles").isEmpty());
}

TEST_F(SplashSceneTest, AListReplacesItsTableUnlessItCannotBeStored)
{
    SyncReferenceData();
    // Taken after a full sync, so that a table left alone, one emptied and one replaced can be
    // told apart by their sizes.
    auto expected = TableSizes();
    // Two rows share id 1, so the list breaks the unique key. The grades table keeps its old rows,
    // and the media named in the refused list are not fetched.
    server.Answer(
        "/api/grades3", 200, R"({"code":0,"data":[{"id":1,"intro":"/unwanted","intro_version":"1"},{"id":1}]})");
    server.Answer("/api/thematic", 200, R"({"code":0,"data":null})");
    server.Answer("/api/provinces", 200, R"({"code":0,"data":[{"id":9,"name":"Chín"},{"id":4,"name":"Bốn"}]})");
    AllowWarning("UNIQUE");
    StartUp();
    // A null list empties its table, and the provinces shrink to the two rows sent; the other
    // sizes stay, grades included.
    expected[2] = 0;
    expected[3] = 2;
    EXPECT_EQ(TableSizes(), expected);
    // Id 9 was sent first, yet the row with id 4 is read first: the order of the answer is not the
    // order of reading.
    EXPECT_EQ(ProvinceRepository::Instance().FindAll().front().name, "Bốn");
    EXPECT_TRUE(server.Requests("/api/unwanted").isEmpty());
}

TEST_F(SplashSceneTest, APartFileThatFailsKeepsTheOldOneAndIsTriedAgain)
{
    const QString old = AppConstants::ExtracAssetsdDir() + "asset_grade_intro7.mp4";
    WriteFile(old, "old");
    // The stored version 9 is higher than the offered 2 and the file is fetched all the same: a
    // differing version is enough, it need not be greater.
    SaveStore().Save("asset_grade_intro7", "9");
    // Only the intro has both an address and a usable version. The begin part has a version
    // without an address, the chapter an address without a version, and the outro the version "0".
    const QJsonObject grade{{"id", 7}, {"intro", server.BaseUrl() + "/intro.mp4"}, {"intro_version", "2"},
        {"begin_version", "2"}, {"chapter", "/never"}, {"outro", "/never"}, {"outro_version", "0"}};
    server.Answer("/api/grades3", 200, QJsonDocument(QJsonObject{{"code", 0}, {"data", QJsonArray{grade}}}).toJson());
    server.Answer("/intro.mp4", 200, "the new clip");
    // The transfer breaks off after four bytes, so a file written directly over the old one would
    // show up as damaged below.
    server.Cut("/intro.mp4", 4);
    StartUp();
    EXPECT_EQ(ReadFile(old), "old");
    EXPECT_EQ(Logged("Key: asset_grade_intro7"), 1);
    // The failed clip is counted but does not end the round: the second of five files is still
    // announced, and a school level's intro is stored with its version.
    EXPECT_THAT(statuses, testing::Contains("Đang tải tài nguyên bài học (2/5)..."));
    EXPECT_FALSE(SaveStore().KeyExists("asset_grade_begin7"));
    EXPECT_EQ(SaveStore().Load("asset_school_level_intro3", ""), "1");

    // Clearing removes the cut together with the answer, so the answer has to be given again.
    server.ClearOverrides("/intro.mp4");
    server.Answer("/intro.mp4", 200, "the new clip");
    StartUp();
    EXPECT_EQ(ReadFile(old), "the new clip");
    EXPECT_EQ(SaveStore().Load("asset_grade_intro7", ""), "2");
}

TEST_F(SplashSceneTest, TakesTheListsOfTheWholeCountry)
{
    ASSERT_TRUE(Demo::WriteNationalData(SourcePath("demo/data"), TempPath("national")));
    Demo::DemoServer national(TempPath("national"));
    ASSERT_TRUE(national.Start());
    // Points the app at the server with the large lists; it must be set before the start and that
    // server must live until the sync ends.
    settings.ApiUrl = national.ApiUrl();
    StartUp();
    // The inner parentheses keep the commas between the template arguments from splitting the
    // macro's arguments.
    EXPECT_THAT((Count<Province, District, School>()), testing::ElementsAre(63, 11'000, 45'000));
}

TEST_P(SyncFaultTest, KeepsEveryTableAndGoesOn)
{
    SyncReferenceData();
    const auto before = TableSizes();
    // Holding the version request lets the connection probe succeed first. The fault then hits the
    // lists, not the probe, which would otherwise lead to the offline question.
    server.Hold(Demo::VersionPath);
    Launch();
    ASSERT_TRUE(PlayUntil([&] { return !server.Requests(Demo::VersionPath).isEmpty(); }));
    for (const QString& path : ReferencePaths)
        Break(path);
    server.Release(Demo::VersionPath);
    ASSERT_TRUE(PlayThroughFaultUntil([] { return Scenes::CurrentName() == "SignInScene"; }));
    EXPECT_EQ(TableSizes(), before);
    // Seven list texts and the closing one: a failed list does not stop those after it, and no
    // media are fetched.
    EXPECT_EQ(statuses.size(), 8);
}
INSTANTIATE_TEST_SUITE_P(, SyncFaultTest, EveryRequestFault(), testing::PrintToStringParamName());

TEST_F(SplashSceneTest, ListsThatSayNoCodeLeaveEveryTableAsItWas)
{
    SyncReferenceData();
    const auto before = TableSizes();
    // The status is 200 throughout, so the body alone has to tell the app that there is no list to
    // store. The tables were filled before, so one emptied by mistake would show.
    for (const QByteArray& body : CodelessAnswers) {
        for (const QString& path : ReferencePaths)
            server.Answer("/api" + path, 200, body);
        StartUp();
        EXPECT_EQ(TableSizes(), before) << body.toStdString();
    }
}

TEST_F(AppUpdateTest, GoesOnWhenThereIsNothingToInstall)
{
    // In turn: the version already running, even with a page to open; a system without an
    // installer; a blank file name; and blank addresses for both the download and the page.
    const std::vector<std::pair<Platform, QJsonObject>> cases{
        {Platform::Windows, {{"version", "3.0"}, {"open_url", "https://zor.example"}}},
        {Platform::Linux, {}},
        {Platform::MacOS, {{"filename", " "}}},
        {Platform::Windows, {{"download_url", ""}, {"open_url", " "}}},
    };
    // Keeps every round at the first list, so exactly one text is recorded when the update step
    // stays silent.
    server.Hold("/api/roles");
    for (const auto& [platform, changes] : cases) {
        Offer(platform, changes);
        ASSERT_TRUE(Shows("Đang đồng bộ dữ liệu (1/7)...")) << QJsonDocument(changes).toJson().toStdString();
        EXPECT_EQ(statuses.size(), 1);
    }
    // A version answer that is an error, or a success that is not JSON, also counts as nothing to
    // install.
    for (const int status : {500, 200}) {
        server.Answer(Demo::VersionPath, status, "<html>");
        Launch();
        EXPECT_TRUE(Shows("Đang đồng bộ dữ liệu (1/7)..."));
    }
    EXPECT_TRUE(secure.Requests().isEmpty());
}

TEST_F(AppUpdateTest, AnyOtherVersionWithAPageOpensItAndQuits)
{
    // One version for each of the four systems, so both lists must stay equally long. The
    // comparison is by exact text: a lower number, a trailing space and an empty version all count
    // as different from "3.0".
    QStringList versions{"3.0.0", "2.9", "3.0 ", ""};
    for (const Platform platform : Systems) {
        const QString page = platform == Platform::Android ? "market://details?id=zor"
            : platform == Platform::IOS                    ? "itms-apps://apps.apple.com/app/id1"
                                                           : "https://zor.example/new";
        Offer(platform, {{"version", versions.takeFirst()}, {"open_url", page}});
        ASSERT_TRUE(Shows("Bạn cần nâng cấp phiên bản mới để tiếp tục sử dụng dịch vụ."));
        Tap("Cập nhật ngay");
        EXPECT_EQ(device.openedUrls, QStringList{page});
        EXPECT_TRUE(device.quit);
    }
    // The entry also offers an installer, but a page takes precedence and nothing is downloaded.
    // The start ends here, before the catalogue.
    EXPECT_TRUE(secure.Requests().isEmpty());
    EXPECT_TRUE(server.Requests(Demo::CataloguePath).isEmpty());
}

// Only a web page, or a phone's own store, is opened: any other scheme could run a file, reach a share or start a
// program. The address is read as loosely as the opener reads it, so a space or a stray mark decides nothing. An
// address left unopened still stands for an update that is required.
TEST_F(AppUpdateTest, OnlyAWebPageOrThePhonesOwnStoreIsOpenedAndTheAppEndsEitherWay)
{
    constexpr bool Opened = true, NotOpened = false;
    // A row gives the system, the address and the outcome. A store address is bound to its own
    // system: the market one is refused on Windows and iOS although Android opens it.
    const std::tuple<Platform, QString, bool> addresses[] = {
        {Platform::Windows, "file:///tmp/run.exe", NotOpened},
        {Platform::Windows, "C:/run.exe", NotOpened},
        {Platform::Windows, "zor.example/new", NotOpened},
        {Platform::MacOS, "/usr/bin/xterm", NotOpened},
        {Platform::Windows, "run.exe", NotOpened},
        {Platform::Windows, "smb://share.example/run.exe", NotOpened},
        {Platform::Windows, "ms-msdt:/id PCWDiagnostic", NotOpened},
        {Platform::Windows, "search-ms:query=run&crumb=location:\\\\share.example", NotOpened},
        {Platform::MacOS, "javascript:alert(1)", NotOpened},
        {Platform::Windows, "data:text/html,<script>alert(1)</script>", NotOpened},
        {Platform::MacOS, "ftp://files.example/zor.pkg", NotOpened},
        {Platform::Windows, "localhost:8080/x", NotOpened},
        {Platform::Windows, "https:///no-host", NotOpened},
        {Platform::Windows, "market://details?id=zor", NotOpened},
        {Platform::Android, "itms-apps://apps.apple.com/app/id1", NotOpened},
        {Platform::IOS, "market://details?id=zor", NotOpened},
        // Written loosely, with spaces, marks or a stray "%".
        {Platform::Windows, "smb://server/a b.exe", NotOpened},
        {Platform::Windows, "search-ms:query=a b", NotOpened},
        {Platform::Windows, "file:///C:/a b.exe", NotOpened},
        {Platform::MacOS, "https:///a b", NotOpened},
        {Platform::Android, "file:///sdcard/tải về.apk", NotOpened},
        {Platform::IOS, "market://details?id=zor&q=a b", NotOpened},
        {Platform::Windows, "https://zor.example/tải về", Opened},
        {Platform::MacOS, "https://zor.example/?q=tiếng việt", Opened},
        {Platform::Windows, "https://zor.example/?a=1|2", Opened},
        {Platform::MacOS, "http://zor.example/{bản}^`mới`/100%", Opened},
        {Platform::Android, "https://zor.example/tải về?a=1|2", Opened},
        {Platform::Android, "market://details?id=zor&q=tiếng việt", Opened},
        {Platform::IOS, "itms-apps://apps.apple.com/vn/app/zor lớp học/id1?a=1|2", Opened},
    };
    int refused = 0;
    for (const auto& [platform, address, opened] : addresses) {
        SCOPED_TRACE(address.toStdString());
        // The installer's address is a local file, so falling back to it after a refused page
        // would be noticed too.
        Offer(platform, {{"open_url", address}, {"download_url", "file://" + TempPath("run.exe")}});
        ASSERT_TRUE(Shows("Bạn cần nâng cấp phiên bản mới để tiếp tục sử dụng dịch vụ."));
        Tap("Cập nhật ngay");
        EXPECT_TRUE(device.quit);
        // The opened address must equal the given text character for character, with its spaces
        // and marks unchanged.
        EXPECT_EQ(device.openedUrls, opened ? QStringList{address} : QStringList{});
        refused += opened ? 0 : 1;
    }
    // Ties the log to the table: one line for a refused address and none for an opened one.
    EXPECT_EQ(Logged("is no web page, and is not opened"), refused);
    EXPECT_TRUE(device.startedProcesses.isEmpty());
    EXPECT_TRUE(server.Requests(Demo::CataloguePath).isEmpty());
}

TEST_F(AppUpdateTest, DownloadsTheInstallerAndStartsItOnTheDesktop)
{
    // Windows runs the file itself and macOS hands it to "open". The phones have no entry, so
    // value() yields an empty list and nothing may be started there.
    const QMap<Platform, QList<QStringList>> started{
        {Platform::Windows, {{Installer()}}}, {Platform::MacOS, {{"open", Installer()}}}};
    for (const Platform platform : Systems) {
        // The previous round's file would satisfy the size check below, so it is removed first.
        QFile::remove(Installer());
        secure.HoldAfter("/setup", 250);
        Offer(platform);
        ASSERT_TRUE(Shows("Đang tải phiên bản cập nhật (25,00%)..."));
        EXPECT_EQ(statuses.first(), "Đang tải phiên bản cập nhật...");
        EXPECT_TRUE(IsShown("slider"));
        secure.Release("/setup");
        ASSERT_TRUE(Shows("Đang mở phiên bản cập nhật..."));
        // Time passes to show that the scene stays on this message instead of going on to the
        // sync.
        Advance(5s);
        EXPECT_EQ(ReadFile(Installer()).size(), 1000);
        EXPECT_EQ(device.startedProcesses, started.value(platform));
        // The signature is checked on exactly those systems where the installer is started.
        EXPECT_EQ(device.checkedSignatures.contains(Installer()), started.contains(platform));
        EXPECT_EQ(TextOf("messageLabel"), "Đang mở phiên bản cập nhật...");
    }
    EXPECT_TRUE(server.Requests(Demo::CataloguePath).isEmpty());
}

TEST_F(AppUpdateTest, AnInstallerThatIsUnsafeOrMissingIsNeverStarted)
{
    // In turn: a plain HTTP address, a file the server lacks, four names that lead out of the
    // documents folder or name a drive, and last a sound entry whose signature is made to fail.
    const std::vector<QJsonObject> cases{
        {{"download_url", server.BaseUrl() + "/setup"}},
        {{"download_url", secure.BaseUrl() + "/missing"}},
        {{"filename", "../zor.pkg"}},
        {{"filename", "..\\zor.pkg"}},
        {{"filename", TempPath("zor.pkg")}},
        {{"filename", "C:zor.pkg"}},
        {},
    };
    server.Hold("/api/roles");
    for (const QJsonObject& changes : cases) {
        SCOPED_TRACE(QJsonDocument(changes).toJson().toStdString());
        // Signatures are valid for all but the last case, so the others must be refused for their
        // own reason.
        device.signaturesValid = !changes.isEmpty();
        Offer(Platform::Windows, changes);
        // An update that is not required may fail: the start goes on to the sync.
        ASSERT_TRUE(Shows("Đang đồng bộ dữ liệu (1/7)..."));
        EXPECT_THAT(statuses, testing::Contains("Cập nhật thất bại..."));
        EXPECT_FALSE(IsShown("slider"));
        EXPECT_TRUE(device.startedProcesses.isEmpty());
        EXPECT_FALSE(QFile::exists(Installer()) || QFile::exists(TempPath("zor.pkg")));
    }

    // The signature is still invalid from the last round. With "required" set, the failure ends in
    // a dialog that opens the website and quits, instead of going on.
    Offer(Platform::MacOS, {{"required", true}});
    ASSERT_TRUE(Shows("Cập nhất thất bại. Vui lòng tải và cài đặt phiên bản mới nhất từ website."));
    Tap("Đồng ý");
    EXPECT_EQ(device.openedUrls, QStringList{settings.WebsiteUrl});
    EXPECT_TRUE(device.quit && device.startedProcesses.isEmpty());
}

TEST_F(AppUpdateTest, ASignatureCheckThatNeverAnswersCountsAsFailed)
{
    device.signaturesAnswered = false;
    Offer(Platform::Windows, {{"required", true}});
    ASSERT_TRUE(Shows("Đang mở phiên bản cập nhật..."));
    // One second before the limit the scene is still waiting; the next second ends the check,
    // which then counts as a failure and removes the downloaded file.
    Advance(Device::SignatureCheckTimeout - 1s);
    EXPECT_EQ(TextOf("messageLabel"), "Đang mở phiên bản cập nhật...");
    EXPECT_FALSE(device.signatureCheckEnded);
    Advance(1s);
    EXPECT_TRUE(device.signatureCheckEnded);
    ASSERT_TRUE(Shows("Cập nhất thất bại. Vui lòng tải và cài đặt phiên bản mới nhất từ website."));
    EXPECT_FALSE(QFile::exists(Installer()));
    // An answer that comes after all changes nothing.
    device.AnswerSignatureCheck(true);
    Tap("Đồng ý");
    EXPECT_EQ(device.openedUrls, QStringList{settings.WebsiteUrl});
    EXPECT_TRUE(device.quit && device.startedProcesses.isEmpty());
}
