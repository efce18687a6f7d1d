/*
 * Checks requests and downloads against a demo server that runs within the test and can hold, cut
 * or redirect its answers. Send and Download start a waiter and pass it to Outcome, which waits
 * until it is done and returns its result. The download tests share one target and one list of
 * progress reports: they often place an old file there, disturb the transfer and then expect that
 * file alone in the folder. Tests that need the middle of a transfer let the server hold, wait for
 * the first progress, act, and release it.
 */
#include "net/HttpUtil.h"

#include "core/FileUtil.h"
#include "core/ZipUtil.h"
#include "data/LessonPlay.h"
#include "data/Repositories.h"
#include "net/ServerRecords.h"
#include "services/AppManager.h"
#include "support/AppTest.h"
#include "support/System.h"

#include <QSslConfiguration>

using HttpUtil::HttpMethod;

namespace {

// One field for each case of writing a query: characters to escape, a null string, an empty one, a
// flag, a fraction, a list with a gap and a nested record.
struct SampleQuery
{
    QString text = "Hà & +~";
    QString absent{};
    QString blank = "";
    bool flag = true;
    float ratio = 0.1F;
    std::vector<std::optional<int>> ids{3, std::nullopt, 5};
    std::optional<LessonListQuery> school = LessonListQuery();
};
// Boost.Describe knows only the fields listed here, so a new one has to be added to the list as
// well.
BOOST_DESCRIBE_STRUCT(SampleQuery, (), (text, absent, blank, flag, ratio, ids, school))

class HttpUtilTest : public AppTest
{
protected:
    HttpUtilTest() { server.Answer("/api/film", 200, film); }

    // Returns the result by value, because the waiter is often a temporary that is gone once the
    // calling expression ends.
    template <class Waiter>
    static auto Outcome(const Waiter& waiter)
    {
        EXPECT_TRUE(WaitUntil([&] { return waiter.IsDone; }));
        return waiter.Result;
    }

    template <class T = QString>
    static HttpResult<T> Send(const QString& url, const HttpUtil::SendRequestOptions& options = {})
    {
        return Outcome(HttpUtil::RequestWaiter<T>(url, options));
    }

    HttpResult<> Download(const QString& url) { return Outcome(HttpUtil::DownloadWaiter(url, target, watched)); }
    // With the server holding back the rest, a first report means that the transfer has begun and
    // cannot have finished.
    bool WaitForProgress() const
    {
        return WaitUntil([&] { return !progress.empty(); });
    }

    void ExpectOnlyTheOldFile() const
    {
        // Hidden files are listed too, so a partial file under a dotted name would also be found.
        EXPECT_EQ(QDir(TempPath("downloads")).entryList(QDir::Files | QDir::Hidden), QStringList("film.mp4"));
        EXPECT_EQ(ReadFile(target), "old");
    }

    // 10 bytes taken 300,000 times, thus 3,000,000 in all. The holds, cuts and disk limits below
    // are measured against this size.
    const QByteArray film = QByteArray("0123456789").repeated(300'000);
    const QString target = TempPath("downloads/film.mp4");
    std::vector<float> progress;
    // Each report is added to the list, so a test can clear it and see whether any more arrive.
    const HttpUtil::SendRequestOptions watched{.OnProgress = [this](float part) { progress.push_back(part); }};
};

} // namespace

TEST_F(HttpUtilTest, ATeacherSignsInDownloadsALessonAndReadsIt)
{
    SyncReferenceData();
    const auto login = Send<HttpResponse<UserLoad>>(
        "/login", {.Method = HttpMethod::POST, .Data = LoginData{Demo::Teacher.Email, Demo::Teacher.Password}});
    ASSERT_TRUE(login.Data && login.Data->data);
    AppManager::Instance->SetUser(ZORUserRepository::Instance().AddUser(login.Data->data->ToZORUser()));
    EXPECT_EQ(AppManager::Instance->GetUserPermission(), UserPermission::TEACHER);
    EXPECT_TRUE(ZORUserRepository::Instance().FindOneByEmail(Demo::Teacher.Email));

    const auto list = Send<HttpResponse<std::vector<LessonItem>>>("/lessons", {.Data = LessonListQuery()});
    ASSERT_TRUE(list.Data && list.Data->data);
    const Lesson lesson = list.Data->data->at(0).ConvertToLesson();
    // Stops the transfer after 1000 bytes, to show that the zip does not appear under its final
    // name before it is complete.
    server.HoldAfter("/api/download-zip", 1000);
    const HttpUtil::DownloadWaiter download(lesson.DownloadUrl(), lesson.ZipPath(), watched);
    ASSERT_TRUE(WaitForProgress());
    EXPECT_FALSE(QFile::exists(lesson.ZipPath()));
    server.Release("/api/download-zip");
    ASSERT_FALSE(Outcome(download).Error);
    // The first report comes from within the transfer and the last is exactly 1; being sorted,
    // they never go back.
    EXPECT_TRUE(progress.front() > 0 && progress.front() < 1 && progress.back() == 1);
    EXPECT_TRUE(std::ranges::is_sorted(progress));

    ZipUtil::ExtractZip(lesson.ZipPath(), lesson.ExtractPath());
    auto play = Json::Parse<LessonPlay>(FileUtil::ReadAllText(lesson.DataPath() + "config.json"));
    ASSERT_TRUE(play && !play->parts.empty());
    play->path = lesson.DataPath();
    const LessonPart first = play->parts.front().value();
    const QString slide = FileUtil::GetFiles(play->PartFolder(first).value()).value(0);
    const QByteArray original
        = ReadFile(SourcePath("demo/data/lessons/1/" + first.path + '/' + QFileInfo(slide).fileName()));
    // Without the check for content, two empty reads would pass as equal.
    EXPECT_TRUE(!original.isEmpty() && ReadFile(slide) == original);
}

TEST_F(HttpUtilTest, DataTravelsAsAQueryOrAsABodyByTheVerb)
{
    // The address already has a query. GET and DELETE append their data to it, giving
    // a=5&isAdmin=1, while the other verbs leave it alone and send the data as JSON.
    server.Answer("/api/echo", 200, "Chào");
    const std::tuple<HttpMethod, QString, QString, QByteArray> cases[]{
        {HttpMethod::GET, "GET", "a=5&isAdmin=1", ""},
        {HttpMethod::DELETE, "DELETE", "a=5&isAdmin=1", ""},
        {HttpMethod::POST, "POST", "a=5", R"({"isAdmin":1})"},
        {HttpMethod::PUT, "PUT", "a=5", R"({"isAdmin":1})"},
        {HttpMethod::PATCH, "PATCH", "a=5", R"({"isAdmin":1})"},
    };
    for (const auto& [method, verb, query, body] : cases) {
        EXPECT_EQ(Send("/echo?a=5", {.Method = method, .Data = LessonListQuery()}).Data, "Chào");
        const Demo::Request sent = server.Requests().last();
        EXPECT_EQ(std::tie(sent.Method, sent.Query, sent.Body), std::tie(verb, query, body));
        EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    }
    EXPECT_FALSE(Send("/echo", {.Method = HttpMethod::POST}).Error);
    EXPECT_EQ(server.Requests().last().Body, "");

    // Capitals in the scheme must still mark this as a full address, not as a path below the API.
    Send(server.ApiUrl().replace("http", "HTTP") + "/echo", {.Data = SampleQuery()});
    // The null string is left out but the empty one stays as "blank=". The list keeps its
    // positions, so 3 and 5 get the indexes 0 and 2, and the nested field is joined by a dot.
    EXPECT_EQ(server.Requests().last().Query,
        "text=H%C3%A0%20%26%20%2B~&blank=&flag=True&ratio=0.1&ids%5B0%5D=3&ids%5B2%5D=5&school.isAdmin=1");
}

TEST_F(HttpUtilTest, TheTokenGoesToTheApiServerAlone)
{
    // Looks at the last request, which after a redirect is the one made to the new address.
    const auto lastToken = [](const Demo::DemoServer& at) { return at.Requests().last().Header("Authorization"); };
    Demo::DemoServer other(SourcePath("demo/data"));
    ASSERT_TRUE(other.Start());
    Send("/notify");
    EXPECT_EQ(lastToken(server), "");

    SignInAs(Demo::Teacher);
    server.Answer("/api/moved", 302, "", {{"Location", "/api/lessons"}});
    EXPECT_EQ(Send("/moved").Code, 200);
    EXPECT_EQ(lastToken(server), "Bearer " + AppManager::Instance->GetUser()->token);
    // A header given by the caller takes the place of the token.
    Send("/notify", {.Headers = {{"Authorization", "Mine"}}});
    EXPECT_EQ(lastToken(server), "Mine");

    other.Answer("/film", 200, "elsewhere");
    server.Answer("/api/away", 302, "See there", {{"Location", other.BaseUrl() + "/film"}});
    // Reaches the other server once directly and once by a redirect from the API, and each way
    // with a request as well as a download. The token may go along in none of the four.
    for (const QString& url : {other.BaseUrl() + "/film", QString("/away")}) {
        EXPECT_EQ(Send(url).Data, "elsewhere");
        EXPECT_EQ(lastToken(other), "");
        EXPECT_FALSE(Download(url).Error);
        EXPECT_EQ(ReadFile(target), "elsewhere");
        EXPECT_EQ(lastToken(other), "");
    }
}

TEST_F(HttpUtilTest, FailuresAndUnreadableAnswersAreValues)
{
    // The flag tells whether the status is a failure. A 500 yields no data even though its body is
    // readable JSON, while a 200 with an unreadable body is no error and has no message, only no
    // data.
    const std::tuple<int, QByteArray, bool> cases[]{
        {500, R"({"code":0})", true}, {404, "", true}, {401, "", true}, {200, "<html>", false}, {200, "", false}};
    for (const auto& [status, body, error] : cases) {
        server.Answer("/api/login", status, body);
        const auto result = Send<HttpResponse<UserLoad>>("/login");
        EXPECT_EQ(std::tuple(result.Error, result.Code, result.Message.isEmpty()), std::tuple(error, status, !error));
        EXPECT_FALSE(result.Data);
    }

    // The answer starts with a UTF-8 byte order mark, which must not stop the JSON from being
    // read. Its code 1 is a refusal: the data is there and Error is false, but Succeeded() is
    // false too.
    server.Answer("/api/login", 200,
        "\xEF\xBB\xBF"
        R"({"code":1,"message":"Sai mật khẩu"})");
    const HttpUtil::RequestWaiter<HttpResponse<UserLoad>> refused("/login");
    ASSERT_TRUE(Outcome(refused).Data);
    EXPECT_EQ(refused.ResponseData()->message, "Sai mật khẩu");
    EXPECT_FALSE(refused.Result.Error || refused.Succeeded() || refused.ResponseData()->data);

    // Only an answer that says its code is one: a user without it signs no one in, nor up.
    const QByteArray user = R"("data":{"email":"a@zor.example","token":"t"})";
    for (const QByteArray& body : {'{' + user + '}', R"({"code":null,)" + user + '}', R"({"code":"",)" + user + '}'}) {
        server.Answer("/api/login", 200, body);
        const HttpUtil::RequestWaiter<HttpResponse<UserLoad>> codeless("/login");
        EXPECT_FALSE(Outcome(codeless).Data || codeless.Succeeded()) << body.toStdString();
        EXPECT_FALSE(Send<SignUpResponse>("/login").Data) << body.toStdString();
    }

    // Four ways to get no proper answer: a redirect to itself, one to a local file, a body cut
    // after 1000 bytes, and an answer held back until the timeout ends the wait.
    server.Answer("/api/loop", 302, "", {{"Location", "/api/loop"}});
    server.Answer("/api/local", 302, "", {{"Location", "file://" + TempPath("zor.conf")}});
    server.Cut("/api/film", 1000);
    server.Hold("/api/notify");
    for (const char* path : {"/loop", "/local", "/film", "/notify"}) {
        const auto result = Send(path, {.Timeout = 1});
        EXPECT_TRUE(result.Error && result.Data.isNull()) << path;
    }
    server.Stop();
    const auto unanswered = Send("/notify");
    // Without any answer there is no HTTP status, so the code is 0.
    EXPECT_TRUE(unanswered.Error && unanswered.Code == 0);
}

TEST_F(HttpUtilTest, HttpsNeedsATrustedCertificateAndIsNeverLeft)
{
    Demo::DemoServer secure(SourcePath("demo/data"), Demo::DemoServer::Scheme::Https);
    ASSERT_TRUE(secure.Start());
    EXPECT_TRUE(Send(secure.BaseUrl()).Error);
    // The connection fails on the unknown certificate, before a request is sent.
    EXPECT_TRUE(secure.Requests().isEmpty());

    const QSslConfiguration usual = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = usual;
    trusting.addCaCertificate(QSslCertificate(secure.CertificatePem()));
    QSslConfiguration::setDefaultConfiguration(trusting);
    // Makes the next request open a new connection, which takes up the configuration just set.
    Transfer::CloseConnections();
    EXPECT_EQ(Send(secure.BaseUrl()).Code, 200);
    // Leads from HTTPS to plain HTTP. The request must fail without the plain server hearing of
    // it.
    secure.Answer("/down", 302, "", {{"Location", server.BaseUrl()}});
    EXPECT_TRUE(Send(secure.BaseUrl() + "/down").Error);
    EXPECT_TRUE(server.Requests().isEmpty());
    // The default configuration holds for the whole process, so later tests would go on trusting
    // this certificate.
    QSslConfiguration::setDefaultConfiguration(usual);
}

TEST_F(HttpUtilTest, AFailedDownloadKeepsTheOldFile)
{
    WriteFile(target, "old");
    EXPECT_EQ(Download("/missing").Code, 404);
    // A failed download reports once as well, and with 1, so a finished progress does not mean
    // success.
    EXPECT_THAT(progress, testing::ElementsAre(1));
    ExpectOnlyTheOldFile();

    // The second limit is met only by the very last byte.
    for (const qsizetype room : {film.size() / 2, film.size() - 1}) {
        // Leaves room for 1,500,000 bytes in the first round and 2,999,999 in the second. It is
        // made anew in each round, so one limit is gone before the next applies.
        const FullDisk full(room);
        EXPECT_TRUE(Download("/film").Error);
        ExpectOnlyTheOldFile();
    }

    // How Qt reports a cut depends on timing, hence the many tries.
    for (int attempt = 0; attempt < 60; ++attempt) {
        // The remainder goes through 0, 1, 2 in turn, so each of the three cuts gets 20 tries:
        // before the first byte, after 1000 and one byte before the end.
        server.Cut("/api/film", std::array<qint64, 3>{0, 1000, film.size() - 1}.at(attempt % 3));
        EXPECT_TRUE(Download("/film").Error);
        ExpectOnlyTheOldFile();
    }
    EXPECT_TRUE(Outcome(HttpUtil::DownloadWaiter("/notify", QString())).Error);
}

TEST_F(HttpUtilTest, ACancelledDownloadKeepsTheOldFileAndCallsNothing)
{
    WriteFile(target, "old");
    server.HoldAfter("/api/film", 1000);
    std::stop_source cancellation;
    const auto onDone = [](const HttpResult<>&) { ADD_FAILURE() << "It reported"; };
    const Task task = Scenes::Persistent().StartRoutine(
        HttpUtil::DownloadFile("/film", target, watched, onDone, cancellation.get_token()));
    ASSERT_TRUE(WaitForProgress());
    cancellation.request_stop();
    // Cleared after the stop and before the release, so whatever is in the list at the end was
    // reported by a cancelled download.
    progress.clear();
    server.Release("/api/film");
    EXPECT_TRUE(PlayUntil([&] { return !task.IsRunning(); }));
    EXPECT_TRUE(progress.empty());
    ExpectOnlyTheOldFile();
}

TEST_F(HttpUtilTest, AKilledDownloadLeavesNothingBehind)
{
    // The test runs in two processes. The child is given the address and the target as two lines
    // and does the download; the parent has no such argument and goes on below.
    if (const QStringList job = ChildTest::Argument().split('\n'); job.size() == 2) {
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up in the child.
        const auto die = [](float part) { part > 0.4F && std::raise(SIGKILL); };
        Outcome(HttpUtil::DownloadWaiter(job[0], job[1], {.OnProgress = die}));
        return;
    }
    WriteFile(target, "old");
    // Half of the film is let through, so the child gets past the 0.4 at which it dies but cannot
    // finish first.
    server.HoldAfter("/api/film", film.size() / 2);
    ChildTest child(server.ApiUrl() + "/film\n" + target, TempPath(""));
    ASSERT_TRUE(child.waitForFinished(60'000));
    EXPECT_EQ(std::pair(child.exitStatus(), child.exitCode()), std::pair(QProcess::CrashExit, SIGKILL));
    ExpectOnlyTheOldFile();
}

TEST_F(HttpUtilTest, ADownloadOutlivesTheObjectThatAskedForIt)
{
    server.HoldAfter("/api/film", 1000);
    // Takes its parameters by value, which keeps them in the coroutine's own frame while it is
    // suspended.
    const auto ask = [](QString path, HttpUtil::SendRequestOptions options) -> Routine {
        HttpUtil::DownloadWaiter download("/film", path, options);
        co_await download;
        ADD_FAILURE() << "A stopped routine went on";
    };
    SceneObject* asker = Show("SceneObject { }");
    asker->StartRoutine(ask(target, watched));
    ASSERT_TRUE(WaitForProgress());
    // Stops the routine at its co_await, so the line after it must not run. The transfer itself
    // goes on and still writes the whole film, but no longer reports progress.
    asker->Destroy();
    Settle();
    progress.clear();
    server.Release("/api/film");
    EXPECT_TRUE(WaitUntil([&] { return ReadFile(target) == film; }));
    EXPECT_TRUE(progress.empty());
}
