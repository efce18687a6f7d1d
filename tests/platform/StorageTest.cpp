/*
 * Checks what the app keeps and fetches: JSON records, the settings file, the key-value stores and
 * the media catalogue. The first two are plain tests that run without the app, while the rest use
 * a fixture with a local server. Its helpers publish a catalogue with one entry, run the update
 * and read the width of an icon, which tells which version of the drawing is in use. Restarting
 * the app between steps shows what has really reached the disk.
 */
#include "platform/Assets.h"
#include "platform/Stores.h"
#include "support/AppTest.h"

#include <QCryptographicHash>

namespace {

struct Inner
{
    // Not zero, so a field left at its default can be told from one that was read as 0.
    int number = 7;
    bool flag = false;
};
BOOST_DESCRIBE_STRUCT(Inner, (), (number, flag))

struct Outer : Inner
{
    QString text;
    std::vector<int> list;
    std::optional<Inner> inner;
};
// Inner is named as the base, so its number and flag are written before the members listed here.
BOOST_DESCRIBE_STRUCT(Outer, (Inner), (text, list, inner))

TEST(JsonTest, ReadsLenientlyAndWritesInDeclarationOrder)
{
    // A value that cannot be used leaves the default: null and 1e99 both keep 7, an object for a
    // list gives an empty list. Close types are converted, such as " 2" to 2, 1 to true and a null
    // list entry to 0. The third case also starts with a byte order mark and has a bare line break
    // inside a string.
    const std::pair<QByteArray, QString> cases[] = {
        {R"({"other":1,"number":null})", R"({"number":7,"flag":false,"text":"","list":[],"inner":null})"},
        {R"({"number":" 2","flag":1,"text":2,"list":["3",null,true],"inner":{}})",
            R"({"number":2,"flag":true,"text":"2","list":[3,0,1],"inner":{"number":7,"flag":false}})"},
        {"\xEF\xBB\xBF{\"number\":1e99,\"flag\":\"True\",\"text\":\"Ễ\n\\\"\",\"list\":{},\"inner\":[]}",
            R"({"number":7,"flag":true,"text":"Ễ\n\"","list":[],"inner":null})"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Json::Write(Json::Parse<Outer>(text)), written);
    // Text that is not one complete JSON object gives no value at all.
    for (const QByteArray text : {"", "<html>", "[]", "{\"number\":1"})
        EXPECT_FALSE(Json::Parse<Outer>(text)) << text.toStdString();
}

TEST(AppSettingsTest, KeepsValuesWholeAndNeedsAnApiUrl)
{
    const QTemporaryDir folder;
    const QString file = folder.filePath("zor.conf");
    // The commented line is skipped, the final slash and the carriage return are dropped, quotes
    // are taken off, and commas, semicolons and equals signs stay in the value.
    WriteFile(file, "# ApiUrl=no\nApiUrl = https://example.org/api/\r\nTrialPassword=a,b;c=d\nPublisher=\"Nhà A\"\n");
    const AppSettings read = AppSettings::Read(file);
    EXPECT_EQ(read.ApiUrl, "https://example.org/api");
    EXPECT_EQ(read.TrialPassword, "a,b;c=d");
    EXPECT_EQ(read.Publisher, "Nhà A");
    WriteFile(file, "Hotline=1\n");
    EXPECT_THROW(AppSettings::Read(file), std::runtime_error);
}

class StorageTest : public AppTest
{
protected:
    // Offers a remote catalogue whose one entry promises `promised` and delivers `delivered`.
    void Offer(const QString& key, const QString& file, const QByteArray& promised, const QByteArray& delivered)
    {
        // Hash and size describe the promised bytes, so other delivered bytes fail the check after
        // the download.
        const QString hash = QCryptographicHash::hash(promised, QCryptographicHash::Sha256).toHex();
        const QJsonObject entry{{"key", key}, {"file", file}, {"size", promised.size()}, {"sha256", hash}};
        server.Answer(Demo::CataloguePath, 200, QJsonDocument(QJsonArray{entry}).toJson());
        server.Answer("/catalogue/" + file, 200, delivered);
    }

    // Gives the size of the download.
    static qint64 Update()
    {
        RunRoutine(Assets::CheckForCatalogueUpdates());
        // Any load with updates fetches what the catalogue check found, so a layout that stays the
        // same can report the size of a new icon.
        const auto marker = Assets::LoadWithUpdates("layouts/ServicesLayout");
        EXPECT_TRUE(WaitUntil([&] { return marker.Succeeded(); }));
        return marker.DownloadSize();
    }

    static QByteArray Drawing(int width)
    {
        return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + QByteArray::number(width) + " 9'/>";
    }

    static int IconWidth() { return Assets::SpriteNow("icons/home")->Width(); }
};

TEST_F(StorageTest, StoresAreSeparateSurviveARestartAndShrugOffADamagedFile)
{
    Preferences().Save("volume", 0.5);
    SaveStore().Save("version", "7");
    SaveStore().Save("gone", 1);
    SaveStore().DeleteKey("gone");
    RestartApp();
    EXPECT_EQ(Preferences().Load("volume", 1.0), 0.5);
    EXPECT_EQ(SaveStore().Load("version", "0"), "7");
    EXPECT_FALSE(SaveStore().KeyExists("gone") || SaveStore().KeyExists("volume"));
    // The data folder must be closed to the group and to others.
    EXPECT_FALSE(QFile::permissions(Device::PersistentDataPath()) & (QFile::ReadGroup | QFile::ReadOther));

    // A file cut off in the middle counts as empty, and the caller's default comes back.
    WriteFile(Device::PersistentDataPath() + "/preferences.json", "{\"vol");
    RestartApp();
    EXPECT_EQ(Preferences().Load("volume", 1.0), 1.0);
}

TEST_F(StorageTest, ARemoteCatalogueReplacesMediaOnlyOnceVerified)
{
    Offer("icons/home", "home.svg", Drawing(11), Drawing(11));
    EXPECT_EQ(Update(), Drawing(11).size());
    EXPECT_EQ(IconWidth(), 11);
    EXPECT_EQ(Update(), 0);

    // Both drawings have the same length, so only the hash can tell them apart.
    Offer("icons/home", "home.svg", Drawing(22), Drawing(33));
    Update();
    EXPECT_EQ(IconWidth(), 11);
    server.Answer(Demo::CataloguePath, 200, "<html>");
    Update();
    server.Stop();
    RestartApp();
    Update();
    // Neither a failed download, an unreadable catalogue nor a missing server takes away the
    // version that was verified first.
    EXPECT_EQ(IconWidth(), 11);
}

TEST_F(StorageTest, ARemoteCatalogueCannotBringLayouts)
{
    // The second key names a picture but its file is still a layout. Both are refused before the
    // file is requested.
    for (const char* key : {"layouts/ServicesLayout", "icons/home"}) {
        Offer(key, "code.qml", "Item {}", "Item {}");
        EXPECT_EQ(Update(), 0);
    }
    EXPECT_TRUE(server.Requests("/catalogue/code.qml").isEmpty());
}

TEST_F(StorageTest, LoadsReportFailureAndReleaseThemselves)
{
    const auto missing = Assets::Load<Sprite>("icons/nothing");
    const auto icons = Assets::LoadAll<Sprite>("icons");
    auto sound = Assets::Load<AudioClip>("sounds/wheel-tick");
    EXPECT_FALSE(missing.IsDone());
    Settle();
    EXPECT_TRUE(missing.IsDone() && !missing.Succeeded());
    ASSERT_TRUE(icons.Succeeded());
    EXPECT_EQ(icons.Result()->size(), QDir(SourcePath("assets/icons")).entryList(QDir::Files).size());

    const std::weak_ptr clip = sound.Result();
    EXPECT_FALSE(clip.expired());
    sound.Release();
    // The handle was the last owner of the clip, so releasing it frees the clip at once.
    EXPECT_TRUE(clip.expired());
}

} // namespace
