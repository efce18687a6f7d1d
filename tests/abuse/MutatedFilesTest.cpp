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

#include <sys/stat.h>
#include <zip.h>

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

    struct Entry
    {
        QString name;
        QByteArray content;
        bool link = false;
    };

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

    static int Pick(int count) { return Random::Range(0, count); }
    static bool Chance(int percent) { return Pick(100) < percent; }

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

    QByteArray LongText() const { return QByteArray(Pick(2) ? 100 : 200000, "aẠ/x"[Pick(4)]); }

    // A JSON value of another type, or one that strains a reader, as raw text.
    QByteArray OddValue() const
    {
        static const QByteArrayList plain{"null", "true", "0", "-1", "1e308", "-9223372036854775809",
            "123456789012345678901234567890", "2147483648", R"("")", "[]", "{}"};
        const qsizetype pick = Pick(int(plain.size()) + 3);
        if (pick < plain.size())
            return plain[pick];
        if (pick == plain.size())
            return '"' + LongText() + '"';
        if (pick == plain.size() + 1)
            return '"' + HostileName().replace('\\', "\\\\").toUtf8() + '"';
        const int depth = Pick(2) ? 50 : 20000;
        return QByteArray(depth, '[') + QByteArray(depth, ']');
    }

    // Replaces one value anywhere in the document, found by a walk that stops at a random depth.
    QByteArray SwapValue(const QByteArray& text) const
    {
        QJsonDocument document = QJsonDocument::fromJson(text);
        if (document.isNull())
            return text;
        const QString marker = "@@abuse@@";
        std::function<QJsonValue(QJsonValue)> swap = [&](QJsonValue value) -> QJsonValue {
            if (value.isObject() && !value.toObject().isEmpty() && Chance(80)) {
                QJsonObject object = value.toObject();
                const QString key = object.keys()[Pick(int(object.size()))];
                if (Chance(10))
                    object.remove(key);
                else
                    object[key] = swap(object[key]);
                return object;
            }
            if (value.isArray() && !value.toArray().isEmpty() && Chance(80)) {
                QJsonArray array = value.toArray();
                const int index = Pick(int(array.size()));
                if (Chance(10))
                    array.insert(index, array[index]);
                else
                    array[index] = swap(array[index]);
                return array;
            }
            return marker;
        };
        const QJsonValue root = swap(document.isObject() ? QJsonValue(document.object()) : document.array());
        const QByteArray swapped = root.isObject() ? QJsonDocument(root.toObject()).toJson()
            : root.isArray()                       ? QJsonDocument(root.toArray()).toJson()
                                                   : QByteArray('"' + marker.toUtf8() + '"');
        return QByteArray(swapped).replace('"' + marker.toUtf8() + '"', OddValue());
    }

    static QByteArray SpoilBytes(QByteArray bytes)
    {
        if (bytes.isEmpty())
            return bytes;
        switch (Pick(3)) {
        case 0:
            for (int flips = 1 + Pick(8); flips > 0; --flips) {
                const int at = Pick(int(bytes.size()));
                bytes[at] = char(bytes[at] ^ (1 << Pick(8)));
            }
            break;
        case 1:
            for (int drops = 1 + Pick(8); drops > 0 && !bytes.isEmpty(); --drops)
                bytes.remove(Pick(int(bytes.size())), 1 + Pick(16));
            break;
        default:
            bytes.truncate(Pick(int(bytes.size())));
            break;
        }
        return bytes;
    }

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

    // Writes the zip as it stands, whatever the names; libzip turns down only a name twice.
    void WritePackage(const std::vector<Entry>& entries, bool spoil) const
    {
        const QString path = lesson.ZipPath();
        QDir().mkpath(QFileInfo(path).path());
        zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        ASSERT_TRUE(archive);
        for (const Entry& entry : entries) {
            zip_source_t* source = zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
            const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) {
                zip_source_free(source);
                continue;
            }
            zip_set_file_compression(archive, index, Chance(50) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
            if (entry.link)
                zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
        }
        ASSERT_EQ(zip_close(archive), 0);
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
