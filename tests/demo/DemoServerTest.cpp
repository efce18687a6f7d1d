/*
 * Runs the demo server and talks to it over real sockets, comparing its answers with the files and
 * accounts it serves. SetUp starts an HTTP server on the demo data, and Serve swaps it for one
 * with another folder or scheme and takes a fresh token for the teacher. Requests go out through
 * Send, which reads the current Token and Trusted, and Finish turns the reply into an Outcome;
 * Ask, List and Login are built on these two. Replies need Qt events to be processed, so Finish
 * waits with Eventually.
 */
#include "demo/DemoServer.h"
#include "demo/DataFolder.h"
#include "support/AppTest.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

using namespace std::chrono_literals;
using Demo::DemoServer;

namespace {

const QString DemoData = SourcePath("demo/data");

template <typename Condition>
bool Eventually(Condition holds)
{
    const QDeadlineTimer deadline(20s);
    // Processing events in the loop lets replies on this thread make progress; sleeping without it
    // would stall them until the deadline. The pause of a millisecond keeps the wait from
    // spinning.
    for (QEventLoop loop; !holds() && !deadline.hasExpired(); QThread::msleep(1))
        loop.processEvents();
    return holds();
}

class DemoServerTest : public testing::Test
{
protected:
    struct Outcome
    {
        bool Failed;
        int Status;
        QByteArray Body;

        QJsonDocument Json() const { return QJsonDocument::fromJson(Body); }
    };

    void SetUp() override { Serve(DemoData); }

    void Serve(const QString& root, DemoServer::Scheme scheme = DemoServer::Scheme::Http)
    {
        // The assignment destroys any earlier server, and its requests and overrides go with it.
        // The token is taken from the new server, after it has started.
        Server = std::make_unique<DemoServer>(root, scheme);
        ASSERT_TRUE(Server->Start());
        Token = Server->TokenFor(Demo::Teacher.Email);
    }

    // A GET, or a POST when there is a body.
    QNetworkReply* Send(const QString& path, const QJsonObject& body = {})
    {
        QNetworkRequest request(path.startsWith('/') ? Server->BaseUrl() + path : path);
        request.setRawHeader("Content-Type", "application/json");
        request.setRawHeader("Authorization", "Bearer " + Token.toUtf8());
        if (!Trusted.isEmpty()) {
            QSslConfiguration tls = request.sslConfiguration();
            tls.setCaCertificates({QSslCertificate(Trusted)});
            request.setSslConfiguration(tls);
        }
        return body.isEmpty() ? Network.get(request) : Network.post(request, QJsonDocument(body).toJson());
    }

    // A body shorter than its Content-Length is a failure too: Qt may report a hang-up in the middle as a success.
    static Outcome Finish(QNetworkReply* reply)
    {
        EXPECT_TRUE(Eventually([&] { return reply->isFinished(); }));
        const QByteArray body = reply->readAll();
        // Without the header there is no promised size, and then the error code alone decides.
        // With it, 400 bytes received of 1000 promised count as cut.
        const QVariant promised = reply->header(QNetworkRequest::ContentLengthHeader);
        const bool cut = promised.isValid() && body.size() < promised.toLongLong();
        return {reply->error() != QNetworkReply::NoError || cut,
            reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), body};
    }

    Outcome Ask(const QString& path, const QJsonObject& body = {}) { return Finish(Send(path, body)); }
    QJsonArray List(const QString& name) { return Ask("/api/" + name).Json()["data"].toArray(); }

    QJsonDocument Login(const QString& email, const QString& password)
    {
        return Ask("/api/login", {{"email", email}, {"password", password}}).Json();
    }

    QNetworkAccessManager Network;
    std::unique_ptr<DemoServer> Server;
    QString Token;
    QByteArray Trusted;
    QTemporaryDir Folder;
};

TEST_F(DemoServerTest, ChecksPasswordsAndTokens)
{
    for (const Demo::DemoAccount& account : Demo::DemoAccounts) {
        SCOPED_TRACE(account.Email);
        EXPECT_EQ(Login(account.Email, "wrong")["code"].toInt(), 1);
        const QJsonObject user = Login(account.Email, account.Password)["data"].toObject();
        EXPECT_FALSE(user.contains("password"));
        Token = user["token"].toString();
        EXPECT_EQ(Ask("/api/lessons?isAdmin=1").Status, 200);
    }
    EXPECT_EQ(Login("nobody@zor.example", "")["code"].toInt(), 1);

    Token = "forged";
    EXPECT_EQ(Ask("/api/lessons").Status, 401);
    EXPECT_EQ(Ask("/api/download-zip?lessonId=1").Status, 401);
    EXPECT_EQ(Ask("/api/rating", {{"id", 1}}).Status, 401);
    EXPECT_EQ(Ask("/api/updateTeacherInfo", {{"grade_id", 19}}).Status, 401);
}

TEST_F(DemoServerTest, RemembersSignUpsClassChangesAndRatings)
{
    const QString email = "moi@zor.example";
    const QJsonObject form{{"name", "Lê Thị Mới"}, {"email", email}, {"password", "bimat1"}, {"re_password", "bimat1"},
        {"role_id", 1}, {"grade_id", 18}, {"quantity_student", 30}, {"class_name", "1B"}};
    const QJsonValue user = Ask("/api/register", form).Json()["data"];
    EXPECT_EQ(user["role_id"].toInt(), 2) << "asked to be an administrator";
    EXPECT_EQ(Ask("/api/register", form).Json()["code"].toInt(), 1) << "the address is taken";

    const QJsonObject change{{"email", email}, {"grade_id", 19}, {"quantity_student", 28}, {"class_name", "2B"}};
    // Token still belongs to the teacher set by Serve, while the form names the new address, so
    // the change is refused. The same form then passes with the token from the registration, and a
    // new login reads back grade 19.
    EXPECT_EQ(Ask("/api/updateTeacherInfo", change).Json()["code"].toInt(), 1) << "with another teacher's token";
    Token = user["token"].toString();
    Ask("/api/updateTeacherInfo", change);
    EXPECT_EQ(Login(email, "bimat1")["data"]["grade_id"].toInt(), 19);

    // Six stars is refused and leaves no record, so of the two ratings just the 4 is kept.
    for (const int stars : {6, 4})
        Ask("/api/rating", {{"id", 1}, {"rate_point", stars}, {"email", email}, {"comment", "Hay"}});
    ASSERT_EQ(Server->Ratings().size(), 1);
    EXPECT_EQ(Server->Ratings().at(0).Stars, 4);
}

TEST_F(DemoServerTest, EverythingItListsCanBeFetched)
{
    const QJsonValue user = Login(Demo::Teacher.Email, Demo::Teacher.Password)["data"];
    QStringList addresses{"/", Demo::VersionPath, "/api/notify", "/api/contact"};
    addresses << user["assets_music"]["url"].toString() << user["assets_background"]["url"].toString();
    for (const char* list : {"roles", "grades3", "thematic", "provinces", "districts", "schoolLevel", "schools"}) {
        const QJsonArray records = List(list);
        EXPECT_FALSE(records.isEmpty()) << list;
        for (const QJsonValue& record : records) {
            for (const char* media : {"intro", "begin", "chapter", "outro", "credit"})
                addresses << record[media].toString();
        }
    }
    for (const auto lesson : List("lessons"))
        addresses << "/api/download-zip?lessonId=" + QString::number(lesson.toObject().value("id").toInt());
    addresses.removeAll("");

    for (const QString& address : addresses)
        EXPECT_EQ(Ask(address).Status, 200) << qPrintable(address);
    EXPECT_EQ(Ask("/api/download-zip?lessonId=9999").Status, 404);
}

TEST_F(DemoServerTest, PackagesFollowTheirFolderAndAReadyZipWins)
{
    Server->ServeLessonFolder(7, Folder.path());
    // The second picture overwrites the first under the same name, so finding it in the next
    // download shows the package was built again. Looking for its bytes in the zip works because
    // the entry is stored uncompressed.
    for (const QByteArray picture : {"first picture", "a second picture"}) {
        ASSERT_TRUE(Demo::WriteFile(Folder.filePath("slides/1.png"), picture));
        const QByteArray zip = Ask("/api/download-zip?lessonId=7").Body;
        EXPECT_TRUE(zip.startsWith("PK") && zip.contains("slides/1.png") && zip.contains(picture));
    }

    ASSERT_TRUE(QFile::copy(QString(DemoData) + "/accounts.json", Folder.filePath("accounts.json")));
    ASSERT_TRUE(Demo::WriteFile(Folder.filePath("lessons/7/config.json"), "{}"));
    // Both the folder and the zip exist for lesson 7. The text "ready" is no zip at all, so
    // getting it back unchanged shows the file was sent as it is.
    ASSERT_TRUE(Demo::WriteFile(Folder.filePath("lessons/7.zip"), "ready"));
    Serve(Folder.path());
    EXPECT_EQ(Ask("/api/download-zip?lessonId=7").Body, "ready");
}

TEST_F(DemoServerTest, CatalogueDescribesItsFilesAndNothingElseIsReachable)
{
    ASSERT_TRUE(Demo::WriteFile(Folder.filePath("accounts.json"), "[]"));
    Serve(Folder.path());
    EXPECT_EQ(Ask(Demo::CataloguePath).Body, "[]");

    ASSERT_TRUE(Demo::WriteFile(Folder.filePath("catalogue/icons/next.svg"), "<svg/>"));
    const QJsonValue entry = Ask(Demo::CataloguePath).Json()[0];
    // The key leaves out the catalogue folder and the extension, and the size is that of the six
    // bytes written above.
    EXPECT_TRUE(entry["key"] == "icons/next" && entry["size"] == 6);
    EXPECT_EQ(
        entry["sha256"].toString().toLatin1(), QCryptographicHash::hash("<svg/>", QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(Ask("/catalogue/" + entry["file"].toString()).Body, "<svg/>");

    // accounts.json lies in the served root, one step above catalogue. The slash is encoded, so
    // the two dots and the name travel as one path segment, which must not lead out of the folder
    // once decoded.
    for (const char* path : {"/accounts.json", "/catalogue/..%2Faccounts.json", "/packs/..%2Fcatalogue.zip"})
        EXPECT_EQ(Ask(path).Status, 404) << path;
}

TEST_F(DemoServerTest, AnswersCanBeReplacedHeldSlowedAndCut)
{
    const QByteArray body(1000, 'x');
    Server->Answer("/file", 200, body);
    // 400 of the 1000 bytes go out and the rest waits for Release. The override is set for the
    // bare path and still applies to a request with a query.
    Server->HoldAfter("/file", 400);
    QNetworkReply* reply = Send("/file?part=1");
    EXPECT_TRUE(Eventually([&] { return reply->bytesAvailable() == 400; }));
    EXPECT_FALSE(reply->isFinished());
    Server->Release("/file");
    EXPECT_EQ(Finish(reply).Body, body);
    ASSERT_EQ(Server->Requests("/file").size(), 1);
    EXPECT_TRUE(Server->Requests("/file").at(0).Query == "part=1");

    Server->Delay("/file", 50ms);
    Server->Throttle("/file", 10000);
    // Started before the request: 50 ms of delay plus 1000 bytes at 10000 a second, which is 100
    // ms, make 150 ms the earliest end.
    const QDeadlineTimer soonest(150ms, Qt::PreciseTimer);
    EXPECT_EQ(Ask("/file").Body, body);
    EXPECT_TRUE(soonest.hasExpired());

    Server->Cut("/file", 400);
    EXPECT_TRUE(Ask("/file").Failed);
    Server->ClearOverrides();
    EXPECT_EQ(Ask("/file").Status, 404);
}

TEST_F(DemoServerTest, TellsEachAnswerAsItLeaves)
{
    // The lock lets the callback run on another thread than the test. The callback refers to these
    // locals, which die before Server does, so the server has to be stopped before the test
    // returns.
    std::mutex mutex;
    QStringList told;
    Server->OnAnswered([&](const Demo::Request& request, int status) {
        const std::lock_guard lock(mutex);
        told << QString("%1 %2 %3").arg(request.Method, request.Path).arg(status);
    });
    const auto heard = [&] {
        const std::lock_guard lock(mutex);
        return told;
    };

    Ask("/api/roles");
    Ask("/api/rating", {{"id", 1}});
    Server->Answer("/api/notify", 500, "{}");
    Ask("/api/notify?repeat=1");
    Ask("/nothing-here");
    Token = "forged";
    Ask("/api/lessons");
    Server->Hold("/api/schools");
    QNetworkReply* held = Send("/api/schools");
    // Stop must not come before the request has arrived, or there would be nothing to report for
    // it. A request still held at that moment is told with status 0.
    ASSERT_TRUE(Eventually([&] { return Server->Requests("/api/schools").size() == 1; }));
    Server->Stop();
    Finish(held);

    EXPECT_EQ(heard(),
        QStringList({"GET /api/roles 200", "POST /api/rating 200", "GET /api/notify 500", "GET /nothing-here 404",
            "GET /api/lessons 401", "GET /api/schools 0"}));
}

TEST_F(DemoServerTest, StopsAtOnceWhateverIsOpenAndComesBackAtTheSameAddress)
{
    // A connection that sends no request at all; Stop has to end without waiting for one.
    QTcpSocket silent;
    silent.connectToHost("127.0.0.1", quint16(Server->Port()));
    ASSERT_TRUE(silent.waitForConnected());
    Server->Hold("/api/roles");
    Server->Delay("/api/schools", 1h);
    Server->Throttle("/api/provinces", 1);
    const QList waiting{Send("/api/roles"), Send("/api/schools"), Send("/api/provinces")};
    Ask("/"); // leaves an idle keep-alive connection
    ASSERT_TRUE(Eventually([&] { return Server->Requests().size() == 4; }));

    const QString address = Server->BaseUrl();
    const QDeadlineTimer soon(1s);
    Server->Stop();
    EXPECT_FALSE(soon.hasExpired());
    for (QNetworkReply* reply : waiting)
        EXPECT_TRUE(Finish(reply).Failed);
    EXPECT_TRUE(Ask("/").Failed);

    // Started again without a port, the server takes the one it had, so the address saved before
    // Stop works. A second server asking for that port is refused while it is taken.
    ASSERT_TRUE(Server->Start());
    EXPECT_EQ(Ask(address + "/api/lessons").Status, 200);
    EXPECT_FALSE(DemoServer(DemoData).Start(Server->Port()));
}

TEST_F(DemoServerTest, HttpsWorksOnlyForThoseWhoTrustItsCertificate)
{
    Serve(DemoData, DemoServer::Scheme::Https);
    EXPECT_TRUE(Ask("/").Failed);
    Trusted = Server->CertificatePem();
    // Drops kept connections, so the next request makes a new handshake with the certificate now
    // in Trusted.
    Network.clearConnectionCache();
    EXPECT_TRUE(Ask("/api/download-zip?lessonId=1").Body.startsWith("PK"));
}

TEST_F(DemoServerTest, NationalDataHasItsSizeAndNoIdTwice)
{
    ASSERT_TRUE(Demo::WriteNationalData(DemoData, Folder.path()));
    Serve(Folder.path());
    const std::pair<const char*, int> sizes[]
        = {{"provinces", 63}, {"districts", 11000}, {"schools", 45000}, {"lessons", 2000}};
    for (const auto& [name, size] : sizes) {
        // Repeated ids collapse in the set, so a duplicate among the expected number of records
        // would make it smaller.
        QSet<int> ids;
        for (const auto record : List(name))
            ids.insert(record.toObject().value("id").toInt());
        EXPECT_EQ(ids.size(), size) << name;
    }
    EXPECT_EQ(Ask("/api/download-zip?lessonId=2000").Status, 200);
}

} // namespace
