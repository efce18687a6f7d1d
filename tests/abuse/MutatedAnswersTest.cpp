#include "abuse/Spoil.h"
#include "core/AppConstants.h"
#include "lesson/LessonScene.h"
#include "platform/Scenes.h"
#include "platform/Stores.h"
#include "platform/Transfer.h"
#include "services/AppManager.h"
#include "services/StudyManager.h"
#include "support/AppTest.h"
#include "ui/controls/InputField.h"
#include "ui/dialogs/Dialogs.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QTcpSocket>

namespace {

// Every request the app makes, answered with spoiled bodies, wrong statuses, cut and late answers and hostile zips, in
// the flow that makes it: the start-up with its sync, the sign-in, the sign-up, the settings, the download and opening
// of a lesson, and the rating. Each flow must end within bounded waits, leave the teacher a message or go on, write
// nothing outside the data folder, and work again once the server answers soundly. ZOR_ABUSE_SEED and ZOR_ABUSE_COUNT
// make a long run.
class MutatedAnswersTest : public AppTest
{
protected:
    enum class Flow { StartUp, SignIn, SignUp, Settings, Lesson, Rating };

    struct Endpoint
    {
        QString path;
        Flow flow;
        // The sound answer, which a case spoils.
        QByteArray body;
        bool zip = false;
        // A download has no time-out of its own, only Qt's limit on a silent connection, which runs in real time.
        bool download = false;
    };

    static constexpr auto Escape = "zor-answer-escape";
    static constexpr int LessonId = 1;

    MutatedAnswersTest()
    {
        SyncReferenceData();
        // A list whose ids repeat cannot be stored; the app keeps the old table and says so in its log.
        AllowWarning("UNIQUE constraint failed");
        outside = QFileInfo(TempPath("")).dir().absolutePath();
        const QString token = server.TokenFor(Demo::Teacher.Email);
        const QByteArray login
            = QJsonDocument(QJsonObject{{"email", Demo::Teacher.Email}, {"password", Demo::Teacher.Password}}).toJson();
        const QByteArray user = Fetch("POST", "/api/login", login);
        const auto add = [&](const QString& path, Flow flow, const QByteArray& body, bool zip = false) {
            endpoints.push_back({path, flow, body, zip, zip || path.startsWith("/media/")});
        };
        add("/", Flow::StartUp, Fetch("GET", "/"));
        add(Demo::VersionPath, Flow::StartUp, Fetch("GET", Demo::VersionPath));
        add(Demo::CataloguePath, Flow::StartUp, Fetch("GET", Demo::CataloguePath));
        for (const char* list :
            {"/roles", "/grades3", "/thematic", "/provinces", "/districts", "/schoolLevel", "/schools"})
            add(QString("/api") + list, Flow::StartUp, Fetch("GET", QString("/api") + list));
        add("/media/grade-19/intro.mp4", Flow::StartUp, Fetch("GET", "/media/grade-19/intro.mp4"));
        add("/api/notify", Flow::SignIn, Fetch("GET", "/api/notify"));
        add("/api/login", Flow::SignIn, user);
        add("/api/lessons", Flow::SignIn, Fetch("GET", "/api/lessons?isAdmin=1", {}, token));
        add("/packs/music.zip", Flow::SignIn, ZipOfFolder("demo/data/packs/music"), true);
        add("/packs/backgrounds.zip", Flow::SignIn, ZipOfFolder("demo/data/packs/backgrounds"), true);
        add("/api/register", Flow::SignUp, user);
        add("/api/contact", Flow::Settings, Fetch("GET", "/api/contact"));
        add("/api/updateTeacherInfo", Flow::Settings, R"({"code":0,"message":"Cập nhật thành công"})");
        add("/api/download-zip", Flow::Lesson, ZipOfFolder(QString("demo/data/lessons/%1").arg(LessonId)), true);
        add("/api/rating", Flow::Rating, R"({"status":200,"message":"Cảm ơn thầy cô đã đánh giá."})");
        for (const Endpoint& endpoint : endpoints)
            EXPECT_FALSE(endpoint.body.isEmpty()) << endpoint.path.toStdString();
    }

    // The server's own answer, asked for outside the app.
    QByteArray Fetch(const QString& verb, const QString& target, const QByteArray& body = {}, const QString& token = {})
    {
        QTcpSocket socket;
        socket.connectToHost("127.0.0.1", quint16(server.Port()));
        if (!socket.waitForConnected(5000))
            return {};
        QByteArray request
            = verb.toUtf8() + ' ' + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
        if (!token.isEmpty())
            request += "Authorization: Bearer " + token.toUtf8() + "\r\n";
        if (!body.isEmpty())
            request += "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
        socket.write(request + "\r\n" + body);
        QByteArray reply;
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(5000))
            reply += socket.readAll();
        reply += socket.readAll();
        const qsizetype split = reply.indexOf("\r\n\r\n");
        return split < 0 ? QByteArray() : reply.mid(split + 4);
    }

    QByteArray ZipOfFolder(const QString& folder) const
    {
        ZipEntries entries;
        const QDir root(SourcePath(folder));
        for (QDirIterator file(root.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            entries.push_back({root.relativeFilePath(path), ReadFile(path)});
        }
        const QString zip = TempPath("build-zip/" + QFileInfo(folder).fileName() + ".zip");
        WriteZip(zip, entries);
        const QByteArray bytes = ReadFile(zip);
        QDir(TempPath("build-zip")).removeRecursively();
        return bytes;
    }

    // Names that lead out of wherever a zip is unpacked, to the test's folder or beside it.
    QStringList EscapingNames() const
    {
        return {"../" + QString(Escape), "../../../" + QString(Escape), QString("../").repeated(30) + Escape,
            outside + '/' + Escape, TempPath(Escape), "sub/../../" + QString(Escape), "..\\..\\" + QString(Escape)};
    }

    QString HostileName() const
    {
        const QStringList names = EscapingNames() + QStringList{"", ".", "..", "/", QString(5000, 'a'), "con"};
        return names[Spoil::Pick(int(names.size()))];
    }

    // The sound package with hostile entries added: names that escape, and a link to the outside with a file through
    // it. Entries first or last, so that a reader that stops early meets them too.
    QByteArray HostileZip(const QByteArray& sound) const
    {
        const QString path = TempPath("build-zip/hostile.zip");
        WriteFile(path, sound);
        std::vector<Spoil::ZipEntry> entries;
        for (int count = 1 + Spoil::Pick(3); count > 0; --count) {
            if (Spoil::Chance(30)) {
                const QString link = "link-" + QString::number(Spoil::Pick(100));
                entries.push_back({link, (Spoil::Chance(50) ? outside : TempPath("")).toUtf8(), true});
                entries.push_back({link + '/' + Escape, "escaped"});
            } else {
                entries.push_back({HostileName(), "escaped"});
            }
        }
        Spoil::AddToZip(path, entries);
        const QByteArray bytes = ReadFile(path);
        QDir(TempPath("build-zip")).removeRecursively();
        return bytes;
    }

    // One spoiling of the answer, set on the server; its description names it in a failure.
    QString Spoil(const Endpoint& endpoint)
    {
        static const std::array statuses{0, 204, 301, 302, 304, 400, 401, 403, 404, 408, 418, 429, 500, 502, 503, 599};
        const QString& path = endpoint.path;
        QByteArray body = endpoint.body;
        int status = 200;
        QString what;
        switch (Spoil::Pick(endpoint.zip ? 8 : 10)) {
        case 0:
            if (endpoint.zip) {
                body = HostileZip(body);
                what = "hostile entries";
            } else {
                body = Spoil::SwapValue(body, [this] { return HostileName(); });
                what = "a value swapped";
            }
            break;
        case 1:
            body = endpoint.zip ? HostileZip(body)
                                : Spoil::SwapValue(Spoil::SwapValue(body, [this] { return HostileName(); }),
                                    [this] { return HostileName(); });
            what = endpoint.zip ? "hostile entries" : "two values swapped";
            break;
        case 2:
            body = Spoil::SpoilBytes(body);
            what = "bytes flipped, dropped or cut";
            break;
        case 3: {
            body = QByteArray(1 + Spoil::Pick(Spoil::Chance(10) ? 3'000'000 : 2000), '\0');
            for (char& byte : body)
                byte = char(Spoil::Pick(256));
            what = "binary junk";
            break;
        }
        case 4:
            body = "<!DOCTYPE html><html><head><title>502 Bad Gateway</title></head><body><h1>502</h1></body></html>";
            what = "an HTML page";
            break;
        case 5:
            status = statuses[size_t(Spoil::Pick(int(statuses.size())))];
            if (status == 0)
                status = 200;
            if (Spoil::Chance(50))
                body = Spoil::SpoilBytes(body);
            what = QString("status %1").arg(status);
            break;
        case 6:
            server.Cut(path, Spoil::Pick(int(std::max<qsizetype>(1, body.size()))));
            what = "cut short";
            break;
        case 7:
            if (!endpoint.download && Spoil::Chance(50)) {
                server.Hold(path);
                held[path] = server.Requests(path).size();
                what = "no answer";
            } else {
                server.Delay(path, std::chrono::milliseconds(100 + Spoil::Pick(900)));
                body = Spoil::SpoilBytes(body);
                what = "late and spoiled";
            }
            break;
        case 8: {
            static const QByteArrayList whole{"", "null", "[]", "{}", "0", R"("text")", "1e999", "true",
                R"({"code":"0","data":"x"})", R"({"code":null,"message":{},"data":[null]})",
                R"({"code":0,"data":{"code":0,"data":{"code":0}}})"};
            body = whole[Spoil::Pick(int(whole.size()))];
            what = "the whole body: " + QString(body);
            break;
        }
        default: {
            const int depth = Spoil::Chance(50) ? 100 : 100'000;
            body = R"({"code":0,"data":)" + QByteArray(depth, '[') + QByteArray(depth, ']') + '}';
            what = QString("nested %1 deep").arg(depth);
            break;
        }
        }
        server.Answer(path, status, body);
        return what;
    }

    // As PlayUntil, with every request that gets no answer running out of time at once.
    [[nodiscard]] bool Through(const std::function<bool()>& condition, std::chrono::seconds patience = 60s)
    {
        return PlayUntil(
            [&] {
                for (auto& [path, seen] : held) {
                    const qsizetype count = server.Requests(path).size();
                    if (std::exchange(seen, count) != count)
                        Transfer::SkipTime(1min);
                }
                return condition();
            },
            patience);
    }

    static bool In(const QString& scene) { return Scenes::CurrentName() == scene; }

    template <class T>
    static T* Shown()
    {
        for (T* dialog : FindAllIn<T>(Root())) {
            if (dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // Every name in the temporary home but those of the data folder, and every escaping name beside it.
    QStringList Listing() const
    {
        QStringList names;
        const QString data = QDir::cleanPath(device.home + "/data");
        for (QDirIterator file(TempPath(""), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                 QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            if (!path.startsWith(data + '/') && path != data)
                names << path;
        }
        for (const QFileInfo& beside : QDir(outside).entryInfoList({QString(Escape) + '*'}, QDir::AllEntries))
            names << beside.absoluteFilePath();
        names.sort();
        return names;
    }

    // The flows, each to its end: a new screen, a message, or the app's quitting.
    void StartUp()
    {
        device.quit = false;
        LoadScene("SplashScene");
        ASSERT_TRUE(Through([this] {
            return In("SignInScene") || In("HomeScene") || Shown<UIDialog>() || device.quit;
        })) << "The start-up neither went on nor asked";
        if (auto* offline = Shown<UIConfirmDialog>()) {
            Tap(offline->buttonYesLabel);
            ASSERT_TRUE(Through([] { return In("HomeScene"); })) << "Going on offline did not lead home";
        } else if (auto* alert = Shown<UIAlertDialog>()) {
            // The remote content could not be loaded: the app says so and quits.
            Tap(alert->buttonLabel);
            EXPECT_TRUE(device.quit);
        }
    }

    void SignIn()
    {
        LoadScene("SignInScene");
        Find<InputField>("inputEmail")->SetText(Demo::Teacher.Email);
        Find<InputField>("inputPassword")->SetText(Demo::Teacher.Password);
        SendAndSettle("Đăng nhập", "/api/login");
    }

    // Taps the button that sends to `path`, and waits until the app is done with the answer: home, or back on the form
    // for another try, packs or no packs.
    void SendAndSettle(const QString& button, const QString& path)
    {
        const qsizetype sent = server.Requests(path).size();
        Tap(button);
        ASSERT_TRUE(Through([&] { return server.Requests(path).size() > sent; }))
            << "Nothing was sent to " << path.toStdString();
        ASSERT_TRUE(Through([] { return In("HomeScene") || (!Transfer::AnyTimed() && !Shown<UILoadingDialog>()); }))
            << "The answer from " << path.toStdString() << " was never done with";
        Advance(3s);
    }

    static void Enter(const QString& field, const QString& text)
    {
        Tap(field);
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Backspace);
        Type(text);
    }

    // The form filled in as a new teacher would, with an address that the server has not seen.
    void SignUp()
    {
        LoadScene("SignInScene");
        // The server's notice, if it has one that is new, comes first.
        if (Through([] { return Shown<UIAlertDialog>() != nullptr; }, 3s))
            Tap(Shown<UIAlertDialog>()->buttonLabel);
        Advance(0.5s);
        Tap("Đăng ký");
        Enter("wardAutocomplete", "phuong ba dinh");
        Advance(0.3s);
        Press(Qt::Key_Escape);
        Enter("classNameInput", "1A");
        const QString email = QString("moi%1@zor.example").arg(++signUps);
        for (const QString& text : {QString("32"), QString("Trần Thị Mới"), email, QString("0912345678"),
                 QString("hoasen123"), QString("hoasen123")}) {
            Press(Qt::Key_Tab);
            Type(text);
        }
        Tap("Đăng ký");
        Advance(1s);
        SendAndSettle("Gửi đăng ký", "/api/register");
    }

    void Settings()
    {
        SignInAs(Demo::Teacher);
        LoadScene("HomeScene");
        Tap("Cài đặt");
        ASSERT_TRUE(Through([] { return !Transfer::AnyTimed(); }));
        Tap("changeInformationBtn");
        Advance(0.3s);
        if (!IsShown("newClassName"))
            return;
        // Another class than the stored one, or there is nothing to send.
        const QString next = Find<InputField>("newClassName")->Text() == "1B" ? "1C" : "1B";
        for (const auto& [field, text] : {std::pair("newNumber", QString("30")), std::pair("newClassName", next)}) {
            Find<InputField>(field)->SetText("");
            Tap(field);
            Type(text);
        }
        Tap("changeInformationBtn");
        Advance(0.3s);
        if (IsShown("Có"))
            Tap("Có");
        ASSERT_TRUE(Through([] { return !Transfer::AnyTimed(); }));
        Advance(3s);
    }

    void Lesson()
    {
        SignInAs(Demo::Teacher);
        LoadScene("HomeScene");
        QFile::remove(lesson.ZipPath());
        StudyManager::Instance->PlayLesson(lesson);
        Advance(0.3s);
        Tap("TẢI VỀ");
        ASSERT_TRUE(Through([] {
            const QString button = TextOf("buttonText");
            return button == "THỬ LẠI" || button == "BẮT ĐẦU" || button == "TẢI VỀ";
        })) << "The download never ended";
        if (TextOf("buttonText") != "BẮT ĐẦU")
            return;
        Tap("BẮT ĐẦU");
        ASSERT_TRUE(Through([] { return In("LessonScene") || IsShown("Không thể mở bài học. Vui lòng tải lại."); }))
            << "The lesson neither opened nor failed";
        if (In("LessonScene")) {
            Advance(1s);
            LessonScene::Instance->GoToHomeScreen();
            ASSERT_TRUE(Through([] { return In("HomeScene"); }));
        }
    }

    void Rating()
    {
        SignInAs(Demo::Teacher);
        LoadScene("HomeScene");
        WriteZip(lesson.ZipPath(), {{"config.json", R"({"parts":[]})"}});
        StudyManager::Instance->SetLesson(lesson);
        StudyManager::Instance->StartLesson();
        ASSERT_TRUE(Through([] { return In("LessonScene"); }));
        LessonScene::Instance->PlayCredit();
        Advance(4s);
        Tap("4 sao");
        Tap("commnentInput");
        Type("Các em rất thích bài học");
        Tap("sendButton");
        ASSERT_TRUE(Through([] { return !Transfer::AnyTimed() && FindItem("sendButton")->isEnabled(); }))
            << "The rating was never answered";
        Advance(3s);
        LessonScene::Instance->GoToHomeScreen();
        ASSERT_TRUE(Through([] { return In("HomeScene"); }));
    }

    void Play(Flow flow)
    {
        switch (flow) {
        case Flow::StartUp:
            return StartUp();
        case Flow::SignIn:
            return SignIn();
        case Flow::SignUp:
            return SignUp();
        case Flow::Settings:
            return Settings();
        case Flow::Lesson:
            return Lesson();
        case Flow::Rating:
            return Rating();
        }
    }

    // Whether the flow works again once the server answers soundly.
    bool Recovers(Flow flow)
    {
        switch (flow) {
        case Flow::StartUp:
            StartUp();
            return In("SignInScene");
        case Flow::SignIn:
            SignIn();
            return In("HomeScene");
        case Flow::SignUp:
            SignUp();
            return In("HomeScene");
        case Flow::Settings: {
            const qsizetype before = server.Requests("/api/updateTeacherInfo").size();
            Settings();
            return server.Requests("/api/updateTeacherInfo").size() > before;
        }
        case Flow::Lesson:
            Lesson();
            return In("HomeScene") && QFile::exists(lesson.ZipPath());
        case Flow::Rating: {
            const qsizetype before = server.Ratings().size();
            Rating();
            return server.Ratings().size() > before;
        }
        }
        return false;
    }

    // The part file and the packs are fetched only when their version is new to the app.
    static void ForgetVersions()
    {
        for (const QString& key : {AppConstants::AssetGradeIntro(19), QString(AppConstants::S3AssetAudioVersion),
                 QString(AppConstants::S3AssetBackgroundVersion)})
            SaveStore().Save(key, "0");
    }

    void PlayCase(quint32 seed)
    {
        SCOPED_TRACE(QString("ZOR_ABUSE_SEED=%1 ZOR_ABUSE_COUNT=1").arg(seed).toStdString());
        Random::Seed(seed);
        const Endpoint& endpoint = endpoints[seed % endpoints.size()];
        const QStringList before = Listing();
        const QString what = Spoil(endpoint);
        SCOPED_TRACE((endpoint.path + " answered with " + what).toStdString());
        ForgetVersions();
        const qsizetype asked = server.Requests(endpoint.path).size();
        ASSERT_NO_FATAL_FAILURE(Play(endpoint.flow));
        EXPECT_GT(server.Requests(endpoint.path).size(), asked) << "The flow did not make the request";
        EXPECT_EQ(Listing(), before) << "Something was written outside the data folder";

        server.ClearOverrides();
        held.clear();
        Transfer::SkipTime(1min);
        Advance(1s);
        EXPECT_TRUE(Recovers(endpoint.flow)) << "The flow does not work again with sound answers";
        for (const QString& name : Listing().filter(Escape))
            QDir(name).removeRecursively() || QFile::remove(name);
        ++played;
    }

    std::vector<Endpoint> endpoints;
    std::map<QString, qsizetype> held;
    QString outside;
    ::Lesson lesson{
        .id = LessonId, .name = "An toàn giao thông", .grade_id = 18, .state = LessonState::AVAILABLE, .stt = 7};
    int played = 0;
    int signUps = 0;
};

TEST_F(MutatedAnswersTest, SpoiledAnswersToEveryRequestEndInAMessageOrGoOnAndWriteNothingOutside)
{
    const quint32 seed
        = qEnvironmentVariableIsSet("ZOR_ABUSE_SEED") ? qEnvironmentVariable("ZOR_ABUSE_SEED").toUInt() : 20261229;
    const int count = qEnvironmentVariableIsSet("ZOR_ABUSE_COUNT") ? qEnvironmentVariableIntValue("ZOR_ABUSE_COUNT")
                                                                   : int(endpoints.size()) * 2;
    QElapsedTimer clock;
    clock.start();
    for (int index = 0; index < count && !HasFatalFailure(); ++index)
        PlayCase(seed + quint32(index));
    std::cerr << "Abuse: " << played << " spoiled answers from seed " << seed << " over " << endpoints.size()
              << " requests, " << clock.elapsed() / 1000.0 << " s\n";
}

} // namespace
