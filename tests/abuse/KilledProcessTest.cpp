#include "core/AppConstants.h"
#include "data/Repositories.h"
#include "lesson/LessonScene.h"
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "platform/Stores.h"
#include "screens/signin/SignInScene.h"
#include "services/AppManager.h"
#include "services/DialogManager.h"
#include "services/StudyManager.h"
#include "support/AppTest.h"
#include "support/System.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QSqlRecord>

#include <sqlite3.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

// The app, killed at random moments of the flows that write what a teacher must not lose, and started again on the
// same data folder. Each round runs one flow in a child process and kills it: at the n-th row written to the database,
// at the n-th file unpacked, with the n-th byte of a download held back, or after a random time. The next start must
// find every table as it was before the flow or as after it, every package either absent or whole, and all the
// progress written before the kill. A round is its seed alone, so a failing one can be played again by itself.
// ZOR_ABUSE_SEED and ZOR_ABUSE_COUNT make a long run.
class KilledProcessTest : public AppTest
{
protected:
    enum class Flow { Sync, Lesson, Progress, SignIn };
    static inline const QStringList FlowNames{"sync", "lesson", "progress", "sign-in"};
    static inline const QStringList Tables{
        "Role", "Grade", "Thematic", "Province", "District", "SchoolLevel", "School", "Lesson"};
    static constexpr auto DownloadPath = "/api/download-zip";
    static constexpr auto MusicPath = "/packs/music.zip";
    static constexpr auto PicturePath = "/packs/backgrounds.zip";
    static constexpr int LessonId = 3;
    // The package moves at this pace, so that a random time finds it on the way.
    static constexpr qint64 LessonBytesPerSecond = 4 << 20;
    static inline const std::vector<int> LearnedBefore{2};
    static constexpr auto Marker = "zor-kill: ";

    // How a round ends its child. The child carries out the first two itself; the parent the others.
    struct Plan
    {
        enum class Kind { Rows, Files, Byte, Delay, None } kind = Kind::None;
        qint64 number = 0;
        // The folder whose files are counted, or the path whose answer is held.
        QString where{};

        QString Describe() const
        {
            static const QStringList names{"at row", "at file", "at byte", "after ms", "at the end"};
            return QString("%1 %2 %3").arg(names[int(kind)]).arg(number).arg(where);
        }
    };

    // What the next start finds.
    struct State
    {
        QMap<QString, QString> tables;
        bool hasUser = false;
        std::vector<int> learned;
        // Name, size and digest of every file under the zip folder, and the names in the two pack folders.
        QStringList zips;
        QStringList music;
        QStringList pictures;
        // The grades' and school levels' media, with their contents.
        QStringList media;
        QString musicVersion;
        QString pictureVersion;
    };

    // What an unkilled run of a flow did.
    struct Unbroken
    {
        State before;
        State after;
        qint64 rows = 0;
        qint64 milliseconds = 0;
    };

    KilledProcessTest()
    {
        if (!ChildTest::Argument().isEmpty())
            return;
        EXPECT_TRUE(Demo::WriteNationalData(SourcePath("demo/data"), TempPath("national")));
        EXPECT_TRUE(national.Start() && national.WriteConfig(TempPath("national.conf")));
        EXPECT_TRUE(server.WriteConfig(TempPath("small.conf")));
    }

    static int Pick(qint64 count) { return Random::Range(0, int(count)); }

    // Parent --------------------------------------------------------------------------------------------------------

    QString FolderOf(const QString& round) const { return TempPath("rounds/" + round); }

    // Switches the app to another data folder, as a new start of the program there.
    void StartIn(const QString& folder)
    {
        QDir().mkpath(folder);
        device.home = folder;
        RestartApp();
    }

    // The state that each round starts from: the small reference data, a teacher with progress, the first packs and,
    // for the progress, the package of the lesson.
    void Prepare(Flow flow, const QString& folder)
    {
        StartIn(folder);
        SignInAs(Demo::Teacher);
        ZORUser user = *AppManager::Instance->GetUser();
        user.lessons = LessonLearned{.lessons = LearnedBefore, .last_lesson = LearnedBefore.back()}.ToJson();
        ZORUserRepository::Instance().Update(user);
        WriteFile(AppConstants::ExtracAudioDir() + "old.ogg", ReadFile(SourcePath("tests/support/media/tone.ogg")));
        WritePicture(AppConstants::ExtracBackgroundDir() + "old.png");
        SaveStore().Save(AppConstants::S3AssetAudioVersion, "0.9");
        SaveStore().Save(AppConstants::S3AssetBackgroundVersion, "0.9");
        if (flow == Flow::Progress)
            WriteFile(Lesson{.id = LessonId}.ZipPath(), lessonPackage);
        RestartApp();
    }

    static QString TableDigest(const QString& table)
    {
        QSqlQuery rows
            = DatabaseConnector::Instance().Connection().Execute("SELECT * FROM " + table + " ORDER BY rowid");
        QCryptographicHash hash(QCryptographicHash::Sha1);
        int count = 0;
        while (Database::Next(rows)) {
            ++count;
            for (int column = 0; column < rows.record().count(); ++column)
                hash.addData(rows.value(column).toString().toUtf8() + '\x1f');
            hash.addData("\x1e");
        }
        return QString("%1 rows %2").arg(count).arg(QString(hash.result().toHex().left(10)));
    }

    static QStringList Listing(const QString& folder, bool withContent)
    {
        QStringList names;
        for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            QString name = QDir(folder).relativeFilePath(path);
            if (withContent) {
                const QByteArray content = ReadFile(path);
                name += QString(" %1 %2")
                            .arg(content.size())
                            .arg(QString(QCryptographicHash::hash(content, QCryptographicHash::Sha1).toHex().left(10)));
            }
            names << name;
        }
        names.sort();
        return names;
    }

    // Opens the folder as a start of the app does, and reads what is in it.
    State Read()
    {
        RestartApp();
        State state;
        OpenDatabase();
        for (const QString& table : Tables)
            state.tables[table] = TableDigest(table);
        if (const auto user = ZORUserRepository::Instance().FindOneByEmail(Demo::Teacher.Email)) {
            state.hasUser = true;
            state.learned = LessonLearned::FromJson(user->lessons).lessons;
        }
        state.zips = Listing(AppConstants::ZipDir(), true);
        state.music = Listing(AppConstants::AppData() + "/extracts/Audio", false);
        state.pictures = Listing(AppConstants::AppData() + "/extracts/BG", false);
        state.media = Listing(AppConstants::AppData() + "/extracts/Assets", true);
        state.musicVersion = SaveStore().Load(AppConstants::S3AssetAudioVersion, "");
        state.pictureVersion = SaveStore().Load(AppConstants::S3AssetBackgroundVersion, "");
        return state;
    }

    struct Outcome
    {
        QStringList markers;
        QString output;
        qint64 rows = 0;
        qint64 milliseconds = 0;
        bool killed = false;
    };

    static QString ConfigOf(Flow flow) { return flow == Flow::Sync ? "national.conf" : "small.conf"; }

    // Runs the flow in a child on the folder and ends it by the plan.
    Outcome RunChild(Flow flow, const QString& folder, const Plan& plan)
    {
        const QString home = folder + "-child";
        QDir().mkpath(home);
        qputenv("ZOR_KILL_HOME", folder.toUtf8());
        qputenv("ZOR_KILL_CONFIG", TempPath(ConfigOf(flow)).toUtf8());
        qputenv("ZOR_KILL_ROWS", plan.kind == Plan::Kind::Rows ? QByteArray::number(plan.number) : "");
        qputenv("ZOR_KILL_FILES",
            plan.kind == Plan::Kind::Files ? (QString::number(plan.number) + ' ' + plan.where).toUtf8() : "");
        if (flow == Flow::Lesson)
            server.Throttle(DownloadPath, LessonBytesPerSecond);
        if (plan.kind == Plan::Kind::Byte)
            server.HoldAfter(plan.where, plan.number);

        Outcome outcome;
        QElapsedTimer clock;
        ChildTest child(FlowNames[int(flow)], home);
        const auto readLines = [&] {
            while (child.canReadLine()) {
                const QString line = QString::fromUtf8(child.readLine()).trimmed();
                outcome.output += line + '\n';
                if (line.startsWith(Marker))
                    outcome.markers << line.mid(int(strlen(Marker)));
            }
        };
        // The clock starts when the flow does.
        const QDeadlineTimer patience(120s);
        while (!outcome.markers.contains("go") && child.state() != QProcess::NotRunning && !patience.hasExpired()) {
            child.waitForReadyRead(100);
            readLines();
        }
        clock.start();
        if (plan.kind == Plan::Kind::Delay) {
            child.waitForFinished(int(plan.number));
        } else if (plan.kind == Plan::Kind::Byte) {
            while (server.Requests(plan.where).isEmpty() && !child.waitForFinished(5)) { }
            // Long enough on loopback for the bytes before the hold to arrive and be written.
            child.waitForFinished(300);
        }
        if (plan.kind == Plan::Kind::Delay || plan.kind == Plan::Kind::Byte)
            child.kill();
        // Gives false for a process that has ended already.
        EXPECT_TRUE(child.state() == QProcess::NotRunning || child.waitForFinished(180'000)) << "The child never ended";
        outcome.milliseconds = clock.elapsed();
        readLines();
        outcome.output += QString::fromUtf8(child.readAll());
        outcome.killed = child.exitStatus() == QProcess::CrashExit;
        for (const QString& marker : std::as_const(outcome.markers)) {
            if (marker.startsWith("rows "))
                outcome.rows = marker.mid(5).toLongLong();
        }
        server.ClearOverrides();
        server.ClearRequests();
        return outcome;
    }

    // The first run of each flow, which no one kills but at its end. It tells what the flow leaves.
    void RunUnbroken(Flow flow)
    {
        const QString folder = FolderOf("unbroken-" + FlowNames[int(flow)]);
        Prepare(flow, folder);
        Unbroken& result = unbroken[flow];
        result.before = Read();
        RestartApp();
        const Outcome outcome = RunChild(flow, folder, {});
        ASSERT_TRUE(outcome.markers.contains("end")) << outcome.output.toStdString();
        result.after = Read();
        result.rows = outcome.rows;
        result.milliseconds = outcome.milliseconds;
        if (flow == Flow::Lesson) {
            ASSERT_EQ(result.after.zips.size(), 1) << outcome.output.toStdString();
            lessonPackage = ReadFile(Lesson{.id = LessonId}.ZipPath());
        }
        RestartApp();
        QDir(folder).removeRecursively();
    }

    Plan PickPlan(Flow flow) const
    {
        using enum Plan::Kind;
        const Unbroken& run = unbroken.at(flow);
        // The sample lesson has 14, and a number past them kills at the end.
        const int lessonFiles = 16;
        const Plan byTime{Delay, Pick(run.milliseconds * 6 / 5 + 1)};
        const Plan byRow{Rows, 1 + Pick(run.rows + run.rows / 10 + 1)};
        const Plan byLessonFile{Files, 1 + Pick(lessonFiles), "lesson"};
        const int choice = Pick(100);
        switch (flow) {
        case Flow::Sync:
            return choice < 70 ? byRow : byTime;
        case Flow::Lesson:
            if (choice < 35)
                return {Byte, Pick(lessonPackage.size()), DownloadPath};
            if (choice < 70)
                return byLessonFile;
            return byTime;
        case Flow::Progress:
            if (choice < 30)
                return byRow;
            if (choice < 60)
                return byLessonFile;
            return byTime;
        case Flow::SignIn:
            if (choice < 25)
                return byRow;
            if (choice < 50)
                return {Byte, Pick(200'000), choice < 38 ? MusicPath : PicturePath};
            if (choice < 75)
                return {Files, 1 + Pick(3), choice < 62 ? "Audio.new" : "BG.new"};
            return byTime;
        }
        return {};
    }

    // The folder whose files a plan counts, in the data folder of the app as it stands.
    static QString Resolve(const QString& where)
    {
        return where == "lesson" ? Lesson{.id = LessonId}.ExtractPath()
                                 : AppConstants::AppData() + "/extracts/" + where;
    }

    // Checks what the next start finds, and that it starts.
    void Check(Flow flow, const State& before, const Outcome& outcome)
    {
        const State now = Read();
        const State& after = unbroken.at(flow).after;
        const auto done = [&](const QString& marker) { return outcome.markers.contains(marker); };

        // A kill never spoils the database, so the start must not find it corrupt.
        EXPECT_EQ(Logged("The database is corrupt"), 0);
        EXPECT_THAT(QDir(Device::PersistentDataPath()).entryList({"*corrupt*"}), testing::IsEmpty());
        ASSERT_TRUE(now.hasUser || !before.hasUser) << "The teacher is gone";
        for (const int id : before.learned)
            EXPECT_THAT(now.learned, testing::Contains(id)) << "Progress written before the kill is lost";
        for (const QString& table : Tables) {
            EXPECT_THAT(now.tables[table], testing::AnyOf(before.tables[table], after.tables[table]))
                << table.toStdString() << " is neither as before nor as after";
        }
        // What the flow writes is all there once it has ended.
        for (const QString& table : Tables) {
            if (done("end") && unbroken.at(flow).before.tables[table] != after.tables[table]) {
                EXPECT_EQ(now.tables[table], after.tables[table]) << table.toStdString();
            }
        }

        // A download is absent or whole, nothing half-written lies beside it, and no whole one is lost.
        for (const auto& [files, what] : {std::pair{now.zips, "package"}, std::pair{now.media, "media file"}}) {
            for (const QString& file : files) {
                EXPECT_TRUE(before.zips.contains(file) || after.zips.contains(file) || before.media.contains(file)
                    || after.media.contains(file))
                    << "A " << what << " is half there: " << file.toStdString();
            }
        }
        for (const QString& file : before.zips + before.media)
            EXPECT_TRUE(now.zips.contains(file) || now.media.contains(file)) << "Lost: " << file.toStdString();
        if (done("downloaded")) {
            EXPECT_EQ(now.zips, after.zips) << "A whole package was lost";
        }

        EXPECT_THAT(now.learned, testing::AnyOf(before.learned, after.learned));
        if (done("completed")) {
            EXPECT_EQ(now.learned, after.learned) << "The lesson learned was not kept";
        }

        // A pack is the old one or the new one, whole, and a version is stored only for what is there.
        EXPECT_THAT(now.music, testing::AnyOf(before.music, after.music)) << "The music is half there";
        EXPECT_THAT(now.pictures, testing::AnyOf(before.pictures, after.pictures)) << "The pictures are half there";
        if (now.musicVersion == after.musicVersion) {
            EXPECT_EQ(now.music, after.music);
        }
        if (now.pictureVersion == after.pictureVersion) {
            EXPECT_EQ(now.pictures, after.pictures);
        }
        if (done("home")) {
            EXPECT_EQ(now.musicVersion, after.musicVersion);
            EXPECT_EQ(now.pictureVersion, after.pictureVersion);
        }

        // The next start opens, and the lesson plays when its package is there.
        LoadScene("SplashScene");
        ASSERT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "SignInScene"; }, 60s)) << "The app did not start";
        if (QFile::exists(Lesson{.id = LessonId}.ZipPath())) {
            SignInAs(Demo::Teacher);
            DialogManager::Instance->LoadAssets();
            StudyManager::Instance->SetLesson(*LessonRepository::Instance().FindOne(Where(&Lesson::id) == LessonId));
            StudyManager::Instance->StartLesson();
            EXPECT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "LessonScene"; })) << "The package did not open";
        }
    }

    void PlayRound(int index, quint32 seed)
    {
        Random::Seed(seed);
        const Flow flow = Flow(seed % FlowNames.size());
        const Plan plan = PickPlan(flow);
        // A first start copies the shipped database before it syncs.
        const bool firstStart = flow == Flow::Sync && Pick(4) == 0;
        SCOPED_TRACE(QString("ZOR_ABUSE_SEED=%1 ZOR_ABUSE_COUNT=1: the %2 flow%3, killed %4")
                         .arg(seed)
                         .arg(FlowNames[int(flow)], firstStart ? " of a first start" : "", plan.Describe())
                         .toStdString());
        const QString folder = FolderOf(QString::number(index));
        State before;
        if (firstStart) {
            // Read from a folder of its own, since reading opens the database and so makes it.
            StartIn(FolderOf("first-start"));
            before = Read();
            StartIn(folder);
        } else {
            Prepare(flow, folder);
            before = Read();
        }
        Plan resolved = plan;
        if (plan.kind == Plan::Kind::Files)
            resolved.where = Resolve(plan.where);
        RestartApp();
        const Outcome outcome = RunChild(flow, folder, resolved);
        ++kills[flow];
        ++ways[plan.kind];
        firstStarts += int(firstStart);
        ASSERT_TRUE(outcome.killed) << outcome.output.toStdString();
        ASSERT_TRUE(outcome.markers.contains("go")) << outcome.output.toStdString();
        Check(flow, before, outcome);
        if (HasFailure())
            std::cerr << outcome.output.toStdString();
        RestartApp();
        QDir(folder).removeRecursively();
        QDir(folder + "-child").removeRecursively();
    }

    // Child ---------------------------------------------------------------------------------------------------------

    static void Say(const QString& marker) { std::cout << Marker << marker.toStdString() << std::endl; }

    static inline std::atomic<qint64> rowsWritten = 0;
    static inline qint64 rowsToKill = 0;

    static void CountRow(void*, int, const char*, const char*, sqlite3_int64)
    {
        if (++rowsWritten == rowsToKill)
            std::raise(SIGKILL);
    }

    static int WatchConnection(sqlite3* database, const char**, const sqlite3_api_routines*)
    {
        sqlite3_update_hook(database, CountRow, nullptr);
        return SQLITE_OK;
    }

    // Every connection opened from now on counts its rows, and the process dies at the one the parent chose.
    static void ArmKills()
    {
        rowsToKill = qEnvironmentVariable("ZOR_KILL_ROWS").toLongLong();
        // NOLINTNEXTLINE: SQLite takes any entry point through this one type.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&WatchConnection));
        const QStringList files = qEnvironmentVariable("ZOR_KILL_FILES").split(' ', Qt::SkipEmptyParts);
        if (files.size() != 2)
            return;
        std::thread([count = files[0].toLongLong(), folder = std::filesystem::path(files[1].toStdString())] {
            for (;;) {
                std::error_code error;
                qint64 seen = 0;
                for (auto file = std::filesystem::recursive_directory_iterator(folder, error);
                     !error && file != std::filesystem::recursive_directory_iterator(); file.increment(error))
                    seen += int(file->is_regular_file(error));
                if (seen >= count)
                    std::raise(SIGKILL);
                std::this_thread::sleep_for(100us);
            }
        }).detach();
    }

    static void OpenTheDatabase()
    {
        RunRoutine(DatabaseConnector::Instance().Create());
        AppManager::Instance->SetUser(ZORUserRepository::Instance().FindOneByEmail(Demo::Teacher.Email));
        AppManager::Instance->SetConnectionInternet(true);
        DialogManager::Instance->LoadAssets();
    }

    static std::optional<Lesson> TheLesson()
    {
        auto lesson = LessonRepository::Instance().FindOne(Where(&Lesson::id) == LessonId);
        if (lesson)
            lesson->state = LessonState::AVAILABLE;
        return lesson;
    }

    static bool Reaches(const QString& scene)
    {
        return PlayUntil([&] { return Scenes::CurrentName() == scene; }, 120s);
    }

    void PlayFlow(Flow flow)
    {
        switch (flow) {
        case Flow::Sync:
            LoadScene("SplashScene");
            if (Reaches("SignInScene"))
                Say("synced");
            break;
        case Flow::Lesson:
            OpenTheDatabase();
            Show(R"(Backdrop { source: "backgrounds/countryside" })");
            StudyManager::Instance->PlayLesson(*TheLesson());
            Tap("TẢI VỀ");
            if (!WaitUntil([] { return !TextOf("buttonText").startsWith("ĐANG TẢI"); }, 120s)
                || TextOf("buttonText") != "BẮT ĐẦU")
                break;
            Say("downloaded");
            Tap("BẮT ĐẦU");
            if (Reaches("LessonScene"))
                Say("started");
            break;
        case Flow::Progress:
            OpenTheDatabase();
            StudyManager::Instance->SetLesson(*TheLesson());
            StudyManager::Instance->StartLesson();
            if (!Reaches("LessonScene"))
                break;
            LessonScene::Instance->PlayCredit();
            Advance(1s);
            Tap("4 sao");
            Tap("commnentInput");
            Type("Các em rất thích");
            Tap("sendButton");
            Advance(1s);
            LessonScene::Instance->NextPart();
            if (AppManager::Instance->GetLearnedLesson()->IsCompletedLesson(LessonId))
                Say("completed");
            Reaches("HomeScene");
            break;
        case Flow::SignIn:
            OpenTheDatabase();
            LoadScene("SignInScene");
            Find<InputField>("inputEmail")->SetText(Demo::Teacher.Email);
            Find<InputField>("inputPassword")->SetText(Demo::Teacher.Password);
            Tap("Đăng nhập");
            if (Reaches("HomeScene"))
                Say("home");
            break;
        }
    }

    void PlayChild(Flow flow)
    {
        device.home = qEnvironmentVariable("ZOR_KILL_HOME");
        settings = AppSettings::Read(qEnvironmentVariable("ZOR_KILL_CONFIG"));
        RestartApp();
        ArmKills();
        Say("go");
        PlayFlow(flow);
        Say(QString("rows %1").arg(rowsWritten));
        Say("end");
        // Even a flow that ran to its end is killed, as a teacher's machine may be at any moment.
        std::raise(SIGKILL);
    }

    Demo::DemoServer national{TempPath("national")};
    std::map<Flow, Unbroken> unbroken;
    std::map<Flow, int> kills;
    std::map<Plan::Kind, int> ways;
    int firstStarts = 0;
    QByteArray lessonPackage;
};

} // namespace

TEST_F(KilledProcessTest, EveryFlowKilledAtRandomLeavesItsDataAsBeforeOrAsAfter)
{
    if (!ChildTest::Argument().isEmpty()) {
        PlayChild(Flow(FlowNames.indexOf(ChildTest::Argument())));
        return;
    }
    const quint32 seed
        = qEnvironmentVariableIsSet("ZOR_ABUSE_SEED") ? qEnvironmentVariable("ZOR_ABUSE_SEED").toUInt() : 20261229;
    const int count
        = qEnvironmentVariableIsSet("ZOR_ABUSE_COUNT") ? qEnvironmentVariableIntValue("ZOR_ABUSE_COUNT") : 8;
    QElapsedTimer clock;
    clock.start();
    for (const Flow flow : {Flow::Lesson, Flow::Sync, Flow::Progress, Flow::SignIn}) {
        RunUnbroken(flow);
        ASSERT_FALSE(HasFatalFailure()) << "The " << FlowNames[int(flow)].toStdString() << " flow does not work";
    }
    for (int index = 0; index < count && !HasFatalFailure(); ++index)
        PlayRound(index, seed + quint32(index));
    std::cerr << "Abuse: " << count << " kills from seed " << seed << " (sync " << kills[Flow::Sync] << " with "
              << firstStarts << " first starts, lesson " << kills[Flow::Lesson] << ", progress "
              << kills[Flow::Progress] << ", sign-in " << kills[Flow::SignIn] << "; at a row " << ways[Plan::Kind::Rows]
              << ", at a file " << ways[Plan::Kind::Files] << ", at a byte " << ways[Plan::Kind::Byte]
              << ", after a time " << ways[Plan::Kind::Delay] << "), " << clock.elapsed() / 1000.0 << " s\n";
}
