#include "abuse/Spoil.h"
#include "core/AppConstants.h"
#include "platform/Random.h"
#include "platform/Scenes.h"
#include "services/StudyManager.h"
#include "support/LessonTest.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Sample lesson 1, spoiled at random and played through as a teacher would: start it, step through every part with the
// forward key and a few taps, then go home. A case is its seed alone, so a failing one can be played again by itself.
// ZOR_ABUSE_SEED and ZOR_ABUSE_COUNT make a long run.
class MutatedFilesTest : public LessonTest
{
protected:
    static constexpr auto Escape = "zor-abuse-escape";
    // One press of the forward key a second moves on at least a question; a part takes a handful.
    static constexpr int MostSteps = 600;

    using Entry = Spoil::ZipEntry;

    MutatedFilesTest()
    {
        const QDir folder(SourcePath("demo/data/lessons/1"));
        for (QDirIterator file(folder.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            // The videos run in real time; the slide part still has one of them.
            if (!path.endsWith("crossing-story/story.mp4"))
                original.push_back({folder.relativeFilePath(path), ReadFile(path)});
        }
        std::ranges::sort(original, {}, &Entry::name);
        outside = QFileInfo(TempPath("")).dir().absolutePath();
        WriteFile(TempPath("neighbour/keep.txt"), "kept");
    }

    static int Pick(int count) { return Spoil::Pick(count); }
    static bool Chance(int percent) { return Spoil::Chance(percent); }

    // Names that lead from the unpacked folder to the test's data folder's parent, in every spelling.
    QStringList EscapingNames() const
    {
        const QString up = QDir(lesson.ExtractPath()).relativeFilePath(outside);
        return {up + '/' + Escape, "../" + up + '/' + Escape, QString(up).replace('/', '\\') + '\\' + Escape,
            outside + '/' + Escape, "C:\\" + QString(Escape), "./../" + QString(Escape),
            "tnds/../../" + QString(Escape)};
    }

    QString HostileName() const
    {
        const QStringList names = EscapingNames()
            + QStringList{
                "", ".", "..", "/", "\\", "tnds\\questions.json", "con", QString(5000, 'a'), "sub/../tnds", "tnds/"};
        return names[Pick(int(names.size()))];
    }

    QByteArray SwapValue(const QByteArray& text) const
    {
        return Spoil::SwapValue(text, [this] { return HostileName(); });
    }

    static QByteArray SpoilBytes(const QByteArray& bytes) { return Spoil::SpoilBytes(bytes); }

    Entry& AnyJson(std::vector<Entry>& entries) const
    {
        std::vector<Entry*> files;
        for (Entry& entry : entries) {
            if (entry.name.endsWith(".json"))
                files.push_back(&entry);
        }
        // config.json comes first in name order and matters most, so it gets a third of the picks.
        return Chance(33) ? *files.front() : *files[Pick(int(files.size()))];
    }

    // One to three spoilings of the package's files or names; the last may spoil the zip itself.
    std::vector<Entry> Mutate(bool& spoilZip) const
    {
        std::vector<Entry> entries = original;
        for (int count = 1 + Pick(3); count > 0; --count) {
            switch (Pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
            case 4: {
                Entry& file = AnyJson(entries);
                file.content = SwapValue(file.content);
                break;
            }
            case 5: {
                Entry& file = Chance(70) ? AnyJson(entries) : entries[Pick(int(entries.size()))];
                file.content = SpoilBytes(file.content);
                break;
            }
            case 6:
                entries.push_back({HostileName(), Chance(50) ? "escaped" : AnyJson(entries).content});
                break;
            case 7: {
                // A link to the outside, and then a file through it.
                const QString target = EscapingNames()[Pick(2)];
                const QString name = Chance(50) ? "tnds" : "link-" + QString::number(Pick(100));
                entries.insert(entries.begin(), {name, target.toUtf8(), true});
                entries.push_back({name + '/' + Escape, "escaped"});
                break;
            }
            case 8: {
                // The same file again under another spelling, or empty, or gone.
                Entry& file = entries[Pick(int(entries.size()))];
                const int how = Pick(4);
                if (how == 0)
                    entries.push_back({"./" + file.name, SpoilBytes(file.content)});
                else if (how == 1)
                    entries.push_back({QString(file.name).replace('/', "//"), {}});
                else if (how == 2)
                    file.content.clear();
                else
                    entries.erase(entries.begin() + Pick(int(entries.size())));
                break;
            }
            default:
                spoilZip = true;
                break;
            }
        }
        return entries;
    }

    void WritePackage(const std::vector<Entry>& entries, bool spoil) const
    {
        const QString path = lesson.ZipPath();
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(Spoil::AddToZip(path, entries, true));
        if (spoil)
            WriteFile(path, SpoilBytes(ReadFile(path)));
    }

    // Every name under the data folder but the unpacked lessons, and every name beside it that the package could
    // have made.
    QStringList Listing() const
    {
        QStringList names;
        const QString extracted = QDir::cleanPath(AppConstants::ExtractDir());
        for (QDirIterator file(TempPath(""), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                 QDirIterator::Subdirectories);
             file.hasNext();) {
            const QString path = file.next();
            if (!path.startsWith(extracted) && !path.contains("/zip/"))
                names << path;
        }
        for (const QFileInfo& beside : QDir(outside).entryInfoList({QString(Escape) + '*'}, QDir::AllEntries))
            names << beside.absoluteFilePath();
        names.sort();
        return names;
    }

    static bool InLesson() { return Scenes::CurrentName() == "LessonScene"; }

    static bool Finished()
    {
        return !InLesson() || Scene().PartType() == LessonPartType::OUTTRO
            || Scene().PartType() == LessonPartType::CREDIT;
    }

    // Plays the lesson to its end, or as far as the steps allow.
    static int PlayThrough()
    {
        Advance(0.25s);
        if (!InLesson())
            return 0;
        Scene().PlayBegin();
        Scene().PlayContents();
        int steps = 0;
        for (; steps < MostSteps && !Finished(); ++steps) {
            if (Chance(15))
                Click({Pick(1280), Pick(720)});
            Press(Qt::Key_Right);
            Advance(1s);
        }
        return steps;
    }

    // The sample lesson as it is, without a seed.
    void PlayCase(std::optional<quint32> seed)
    {
        SCOPED_TRACE(seed ? QString("ZOR_ABUSE_SEED=%1 ZOR_ABUSE_COUNT=1").arg(*seed).toStdString() : "unspoiled");
        bool spoilZip = false;
        std::vector<Entry> entries = original;
        if (seed) {
            Random::Seed(*seed);
            entries = Mutate(spoilZip);
        }
        ASSERT_NO_FATAL_FAILURE(WritePackage(entries, spoilZip));
        const QStringList before = Listing();

        StudyManager::Instance->SetLesson(lesson);
        StudyManager::Instance->StartLesson();
        // A broken package leaves the teacher on the home screen with a notice.
        ASSERT_TRUE(PlayUntil([] { return InLesson() || ToastShown(); }, 60s))
            << "The lesson neither opened nor failed";
        opened += int(InLesson());
        const int steps = PlayThrough();
        EXPECT_LT(steps, MostSteps) << "The lesson never reached its end";
        const bool whole = InLesson() && Scene().PartType() == LessonPartType::OUTTRO
            && PartIndex() == int(StudyManager::Instance->LessonPlay()->parts.size()) - 1;
        EXPECT_TRUE(seed || whole) << "The sample lesson itself did not play to its end";
        if (InLesson())
            Scene().GoToHomeScreen();
        EXPECT_TRUE(PlayUntil([] { return Scenes::CurrentName() == "HomeScene"; })) << "The teacher cannot get home";
        EXPECT_EQ(Listing(), before) << "Something was written outside the lesson's folder";
        EXPECT_EQ(ReadFile(TempPath("neighbour/keep.txt")), "kept");
        // So that the next case, or the next run, would see it again.
        for (const QString& name : Listing().filter(Escape))
            QDir(name).removeRecursively() || QFile::remove(name);
        played += whole;
    }

    static bool ToastShown() { return IsShown("Không thể mở bài học. Vui lòng tải lại."); }

    std::vector<Entry> original;
    QString outside;
    int opened = 0;
    int played = 0;
};

TEST_F(MutatedFilesTest, SpoiledPackagesOfTheSampleLessonPlayThroughAndLetTheTeacherGoHome)
{
    const quint32 seed
        = qEnvironmentVariableIsSet("ZOR_ABUSE_SEED") ? qEnvironmentVariable("ZOR_ABUSE_SEED").toUInt() : 20261229;
    const int count
        = qEnvironmentVariableIsSet("ZOR_ABUSE_COUNT") ? qEnvironmentVariableIntValue("ZOR_ABUSE_COUNT") : 12;
    LoadScene("HomeScene");
    QElapsedTimer clock;
    clock.start();
    PlayCase(std::nullopt);
    for (int index = 0; index < count && !HasFatalFailure(); ++index)
        PlayCase(seed + quint32(index));
    std::cerr << "Abuse: " << count << " spoiled packages from seed " << seed << " and the unspoiled one, " << opened
              << " opened, " << played << " played to the end, " << clock.elapsed() / 1000.0 << " s\n";
}

} // namespace
