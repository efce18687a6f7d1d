/*
 * Tests the paths the app builds for its folders, the listing, reading and deleting of files, and
 * the unpacking of zip packages. The fixture holds one package path and one target folder; a test
 * writes the package, calls Unpack and compares the word it returns for the outcome. Faults come
 * from damaged bytes, from a set figure for the free disk space, or from objects that limit the
 * disk while they are in scope, so the order of writing, limiting and unpacking matters.
 */
#include "core/AppConstants.h"
#include "core/FileUtil.h"
#include "core/ZipUtil.h"
#include "platform/Stores.h"
#include "support/AppTest.h"
#include "support/System.h"

#include <QtEndian>

#include <zip.h>

#include <sys/stat.h>

namespace {

class FilesTest : public AppTest
{
protected:
    // What unpacking `package` ran into.
    QString Unpack() const
    {
        try {
            ZipUtil::ExtractZip(package, out);
            return "nothing";
        } catch (const ZipError& error) {
            // "disk" is what remains when a ZipError is neither of the other two. Another type of
            // exception is not caught here and fails the test.
            return error.IsBrokenPackage() ? "broken package" : error.IsNoRoom() ? "no room" : "disk";
        }
    }

    // The space and the Vietnamese letters make the tests that unpack also cover opening an
    // archive by such a path.
    const QString package = TempPath("bài học.zip");
    // Named 5 so that a sibling 55 shares its beginning: a plain prefix check would take
    // extract/55 for a place inside.
    const QString out = TempPath("extract/5");
};

} // namespace

TEST_F(FilesTest, FoldersAreMadeOnDemandUnderTheChosenRoot)
{
    EXPECT_EQ(AppConstants::ZipDir(), TempPath("data/zip/"));
    // The folder goes away after ZipDir has named it, so GetAssetZipPath has to make both missing
    // levels, zip and Audio.
    QDir(TempPath("data/zip")).removeRecursively();
    EXPECT_EQ(AppConstants::GetAssetZipPath("7", {"Audio"}), TempPath("data/zip/Audio/7.zip"));
    EXPECT_TRUE(FileUtil::DirectoryExists(TempPath("data/zip/Audio")));
    EXPECT_EQ(AppConstants::GetAssetZipPath("7"), TempPath("data/zip/7.zip"));

    // A newly saved root counts from the next start: ExtractDir keeps the old one until
    // RestartApp.
    SaveStore().Save(AppConstants::S3AppData, TempPath("elsewhere"));
    EXPECT_EQ(AppConstants::ExtractDir(), TempPath("data/extract/"));
    // One "/api" at the end is dropped; the one in the middle and the host's own "api" stay.
    settings.ApiUrl = "https://api.example.org/api/v1/api";
    RestartApp();
    EXPECT_EQ(AppConstants::ExtractDir(), TempPath("elsewhere/extract/"));
    EXPECT_EQ(AppConstants::BaseUrl(), "https://api.example.org/api/v1");
}

TEST_F(FilesTest, AServersTextsCannotNameAPlaceOutsideTheirFolder)
{
    EXPECT_TRUE(AppConstants::GetAssetZipPath("../57", {"BG"}).isNull());
    // The extension runs from the last dot of the path's last segment, without query or fragment,
    // so the dots of "v1.2" and of the host do not count. Slashes and backslashes behind that dot
    // stay percent-encoded, which keeps them from splitting the file name.
    const std::pair<QString, QString> extensions[]{
        {"https://a.vn/v1.2/intro.old.mp4?sig=a.b/c#d.e", ".mp4"},
        {"https://a.vn/v1.2/intro", ""},
        {"https://a.vn", ""},
        {R"(https://a.vn/x.\..\..\y)", ".%5Cy"},
        {"https://a.vn/x.%2F..%2F..%2Fy", ".%2Fy"},
    };
    for (const auto& [url, extension] : extensions) {
        EXPECT_EQ(AppConstants::GetAssetFileDir(AppConstants::AssetGradeIntro(12), url),
            TempPath("data/extracts/Assets/asset_grade_intro12") + extension);
    }

    // Backslashes count as separators and dot segments are resolved: b/./c/../..d becomes b/..d,
    // since a name may begin with two dots.
    EXPECT_EQ(FileUtil::Confine("/a/5/", R"(b\.\c/../..d/)"), "/a/5/b/..d");
    EXPECT_EQ(FileUtil::Confine("/a/5/", ""), "/a/5");
    // "../55/x" resolves to /a/55/x, which a comparison without the closing slash would accept.
    // "/a/5/x" is refused although it points inside, because it is absolute.
    for (const QString& text : QStringList{"..", "../55/x", R"(b\..\..\x)", "b//../../x", "/a/5/x", R"(\\host\x)",
             "C:x", R"(c:\x)", QString("x") + QChar::Null})
        EXPECT_FALSE(FileUtil::Confine("/a/5", text)) << text.toStdString();
}

TEST_F(FilesTest, ListsInNameOrderWithNumbersAsNumbers)
{
    // Written down in the expected order. Leading zeros and letter case do not count, so 02 comes
    // before 2b and a2 before A10, and the twenty nines exceed 64 bits, so the numbers cannot be
    // compared as machine integers.
    QStringList files;
    for (const char* name :
        {"1.png", "02.png", "2b.png", "10.png", "99999999999999999999.png", "a2.png", "A10.png", "b"})
        WriteFile((files << out + '/' + name).last(), "x");
    // None of these may show among the files: the first is a hidden file, and the others only
    // create folders.
    for (const char* name : {"._1.png", "part10/x", "Part9/x"})
        WriteFile(out + '/' + name, "x");
    EXPECT_EQ(FileUtil::GetFiles(out + '/'), files);
    EXPECT_EQ(FileUtil::GetDirectories(out), (QStringList{out + "/Part9", out + "/part10"}));
    EXPECT_TRUE(FileUtil::GetDirectories(TempPath("missing")).isEmpty());
    // An empty path must not be read as the working folder, as QDir would.
    EXPECT_TRUE(FileUtil::GetFiles("").isEmpty());
}

TEST_F(FilesTest, ReadsTextByItsByteOrderMark)
{
    const QString path = TempPath("text");
    // Null means that there is no such file; an empty file gives text that is empty but not null.
    EXPECT_TRUE(FileUtil::ReadAllText(path).isNull());
    WriteFile(path, "");
    EXPECT_FALSE(FileUtil::ReadAllText(path).isNull());
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        WriteFile(path, QStringEncoder(encoding, QStringConverter::Flag::WriteBom)(QString("Bài học")));
        // The mark wins over the encoding passed in. Latin1 is used only where there is no mark,
        // as for the single byte E0 below.
        EXPECT_EQ(FileUtil::ReadAllText(path, QStringConverter::Latin1), "Bài học");
    }
    WriteFile(path, "B\xe0i");
    EXPECT_EQ(FileUtil::ReadAllText(path, QStringConverter::Latin1), "Bài");
}

TEST_F(FilesTest, FailuresToMakeOrDeleteAreOnlyLogged)
{
    // Nothing exists at this path yet, and deleting what is absent is no error.
    FileUtil::DeleteFile(out);
    FileUtil::DeleteDirectory(out, true);
    EXPECT_EQ(Logged("error."), 0);

    WriteFile(out + "/file", "x");
    // Both calls must fail: the folder is not empty and the delete is not recursive, and a folder
    // cannot be made below a file.
    FileUtil::DeleteDirectory(out, false);
    FileUtil::EnsureDirectoryExists(out + "/file/folder");
    EXPECT_EQ(Logged("Delete directory '$" + out + "' error. Error: $"), 1);
    EXPECT_EQ(Logged("Ensure directory exists '$" + out + "/file/folder' error. Error: $"), 1);
    EXPECT_TRUE(FileUtil::FileExists(out + "/file"));

    QFile::link(out, TempPath("extract/6"));
    FileUtil::DeleteDirectory(TempPath("extract/6"), true);
    EXPECT_TRUE(FileUtil::FileExists(out + "/file")) << "A link is removed, not followed";
    FileUtil::DeleteDirectory(out, true);
    EXPECT_FALSE(FileUtil::DirectoryExists(out));
}

TEST_F(FilesTest, UnpacksFoldersVietnameseNamesAndBackslashesOverOlderFiles)
{
    // Larger than one write of the unpacking, so the content has to be put together from several.
    const QByteArray large(700'000, 'v');
    WriteZip(package, {{"Phần 1/ảnh/đèn đỏ.png", large}, {"empty/", ""}, {R"(b\c.txt)", "new"}});
    // Longer than the new content, so a file that is overwritten but not cut would keep a tail.
    WriteFile(out + "/b/c.txt", "older and longer");
    // Copied because a later setlocale may overwrite the text that the pointer refers to. In the
    // "C" locale, names must still come out as UTF-8.
    const QByteArray locale = std::setlocale(LC_CTYPE, nullptr);
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(Unpack(), "nothing");
    std::setlocale(LC_CTYPE, locale);
    // Asks with the raw UTF-8 bytes, without Qt's conversion of names, which could hide a wrongly
    // encoded name.
    EXPECT_TRUE(std::filesystem::exists(out.toStdString() + "/Phần 1/ảnh/đèn đỏ.png"));
    EXPECT_EQ(ReadFile(out + "/Phần 1/ảnh/đèn đỏ.png"), large);
    EXPECT_EQ(ReadFile(out + "/b/c.txt"), "new");
    EXPECT_TRUE(FileUtil::DirectoryExists(out + "/empty"));
}

TEST_F(FilesTest, NoEntryLeavesTheFolderOrBecomesALink)
{
    for (const QString& name : QStringList{"../55/x", R"(a\..\..\55\x)", TempPath("extract/55/x")}) {
        WriteZip(package, {{"before", "1"}, {name, "2"}, {"after", "3"}});
        EXPECT_EQ(Unpack(), "broken package");
        // Unpacking stops at the bad entry: what came before it stays, and what follows is not
        // written.
        EXPECT_EQ(FileUtil::GetFiles(out), QStringList(out + "/before"));
        EXPECT_EQ(FileUtil::GetDirectories(TempPath("extract")), QStringList(out));
    }

    WriteZip(package, {{"link", "../.."}});
    zip_t* archive = zip_open(package.toUtf8().constData(), 0, nullptr);
    // Unix keeps the file type in the upper 16 bits of the attributes. The entry's content would
    // be the link's target, but it has to arrive as the text of an ordinary file.
    zip_file_set_external_attributes(archive, 0, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777U) << 16);
    zip_close(archive);
    EXPECT_EQ(Unpack(), "nothing");
    EXPECT_EQ(ReadFile(out + "/link"), "../..");
}

TEST_F(FilesTest, ABrokenPackageIsToldFromAFailingDisk)
{
    // No package has been written yet, so a missing archive counts as broken too.
    EXPECT_EQ(Unpack(), "broken package");
    WriteZip(package, {{"film", "first frame" + QByteArray(2 << 20, 'v')}});
    {
        // The limit ends with the braces, before the damaged packages are written.
        const FullDisk full(1 << 20);
        EXPECT_EQ(Unpack(), "disk");
    }
    const QByteArray whole = ReadFile(package);
    // The same length with one other letter, so just the checksum is off. This needs an entry
    // stored uncompressed, or the words would not be found. The cut package below loses the
    // directory at its end.
    const QByteArray wrongChecksum = QByteArray(whole).replace("first frame", "First frame");
    for (const QByteArray& damaged : {wrongChecksum, whole.left(1 << 20), QByteArray("<html>"), QByteArray()}) {
        WriteFile(package, damaged);
        EXPECT_EQ(Unpack(), "broken package") << damaged.size() << " bytes";
    }
    // Entries that clash, a file where another entry wants a folder, would fail on any disk.
    for (const ZipEntries& clashing : {ZipEntries{{"tnds", "x"}, {"tnds/q.json", "{}"}},
             ZipEntries{{"a/b/", ""}, {"a/b", "x"}}, ZipEntries{{"a", "x"}, {"a/b/c.png", "x"}}}) {
        WriteZip(package, clashing);
        EXPECT_EQ(Unpack(), "broken package") << clashing.back().first.toStdString();
    }
}

TEST_F(FilesTest, APackageThatWouldFillTheDiskIsRefusedBeforeAnythingIsWritten)
{
    WriteZip(package, {{"a.png", QByteArray(600'000, 'a')}, {"b/c.mp4", QByteArray(400'000, 'c')}});
    // The entries unpack to 600'000 + 400'000 bytes. With exactly the margin on top they fit, and
    // one byte less is refused.
    const qint64 room = ZipUtil::FreeSpaceMargin + 1'000'000;
    device.freeDiskSpace = room - 1;
    EXPECT_EQ(Unpack(), "no room");
    EXPECT_FALSE(FileUtil::DirectoryExists(out));
    device.freeDiskSpace = room;
    EXPECT_EQ(Unpack(), "nothing");
    EXPECT_EQ(ReadFile(out + "/b/c.mp4").size(), 400'000);

    // The real figure, for a folder that is not made yet.
    device.freeDiskSpace.reset();
    EXPECT_GT(device.FreeDiskSpace(TempPath("not/made/yet")), 0);
}

// When the disk fills during the writing, because another program writes to it too or because its free room could not
// be read beforehand, the disk has no room, as the check before would have said. A disk that takes no writes at all
// has another fault.
TEST_F(FilesTest, ADiskThatFillsDuringTheWritingHasNoRoom)
{
    // With no argument the test hands over to PassesWithOwnMounts and returns; the part below runs
    // only when an argument is set.
    if (ChildTest::Argument().isEmpty()) {
        ChildTest::PassesWithOwnMounts(TempPath(""), 60'000);
        return;
    }
    const ZipEntries film{{"film.mp4", QByteArray(2 << 20, 'v')}};
    const ZipEntries files{{"a.png", "a"}, {"b.png", "b"}, {"c.png", "c"}, {"d.png", "d"}};
    const ZipEntries folders{{"a/", ""}, {"b/", ""}, {"c/", ""}, {"d/", ""}};
    const struct
    {
        const char* disk;
        const ZipEntries& entries;
        // With 900'000 bytes, three writes of 262'144 fit and the fourth finds room for less than
        // half of itself.
        qint64 bytes;
        // Four leave room for two entries of the package, so the third one fails.
        int entriesThatFit;
        unsigned long flags;
        QString cause;
    } cases[] = {
        // A mebibyte takes four whole writes of the unpacking, so the fifth fails whole.
        {"whose last write fails", film, 1 << 20, 100, 0, "no room"},
        {"whose last write stops short", film, 900'000, 100, 0, "no room"},
        // The disk itself, the package's folder and two more.
        {"with no room for another file", files, 1 << 20, 4, 0, "no room"},
        {"with no room for another folder", folders, 1 << 20, 4, 0, "no room"},
        {"that takes no writes", film, 1 << 20, 100, MS_RDONLY, "disk"},
    };
    // Stands for free room that could not be read, so the check beforehand cannot refuse the
    // package and the writing itself has to fail.
    device.freeDiskSpace = -1;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.disk);
        WriteZip(package, test.entries);
        // The package lies outside this folder, so the limits apply to what is unpacked and not to
        // the archive.
        const SmallDisk disk(TempPath("extract"), test.bytes, test.entriesThatFit, test.flags);
        EXPECT_EQ(Unpack(), test.cause);
    }
    // The same package, on a disk with room.
    EXPECT_EQ(Unpack(), "nothing");
    EXPECT_EQ(ReadFile(out + "/film.mp4").size(), 2 << 20);
}

// The sizes that an archive states are what the room is judged by, so no entry may write more than its own says.
TEST_F(FilesTest, AnEntryThatHoldsMoreThanItSaysIsABrokenPackage)
{
    zip_t* archive = zip_open(package.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    // Must live until zip_close, which is when libzip reads the buffer.
    const QByteArray film(4 << 20, 'v');
    zip_file_add(archive, "film", zip_source_buffer(archive, film.constData(), film.size(), 0), 0);
    zip_set_file_compression(archive, 0, ZIP_CM_DEFLATE, 9);
    ASSERT_EQ(zip_close(archive), 0);
    QByteArray bytes = ReadFile(package);
    // The uncompressed size of the entry's own header and of the central directory's.
    const auto stateSize = [&](const char* signature, int offset) {
        const qsizetype at = bytes.indexOf(signature);
        ASSERT_GE(at, 0);
        // States 10 bytes where the entry holds 4'194'304. Both headers get the same figure, so
        // that a mere disagreement between them is not the fault found.
        qToLittleEndian<quint32>(10, bytes.data() + at + offset);
    };
    stateSize("PK\x03\x04", 22);
    stateSize("PK\x01\x02", 24);
    WriteFile(package, bytes);
    EXPECT_EQ(Unpack(), "broken package");
    EXPECT_LE(QFileInfo(out + "/film").size(), 10);
}
