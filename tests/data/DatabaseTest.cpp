/*
 * Tests the local database: how the shipped file is copied, replaced when corrupt and kept
 * private, and how the repositories write and query rows. The repositories are singletons that
 * work on whichever file the connector has open, so a test first sets the platform and shipped
 * folder, then opens the database, then uses them. RestartApp closes the database, and
 * OpenDatabase has to follow before the next query.
 */
#include "core/FileUtil.h"
#include "data/Repositories.h"
#include "data/SignInState.h"
#include "support/AppTest.h"
#include "support/System.h"

using testing::ElementsAre;

namespace {

// Keeps the order of the rows, so that the tests can compare order as well as content.
template <class T>
std::vector<int> IdsOf(const std::vector<T>& rows)
{
    std::vector<int> ids;
    std::ranges::transform(rows, std::back_inserter(ids), &T::id);
    return ids;
}

class DatabaseTest : public AppTest
{
protected:
    // A shipped database that is known by its one province.
    static void ShipDatabase(const QString& path, int provinceId)
    {
        QDir().mkpath(QFileInfo(path).path());
        DatabaseConnector::Instance().CreateDatabase(path);
        // Goes into the file just created, because the connector has that one open; closing it
        // afterwards lets the app open its own copy.
        ProvinceRepository::Instance().Insert(Province{.id = provinceId});
        DatabaseConnector::Instance().Close();
    }

    // Ids run from 1 without gaps or repeats, so a list clashes with no row beyond `count`. School
    // 10 gets 10 % 4 = 2 and 10 / 4 = 2.
    static std::vector<School> ManySchools(int count)
    {
        std::vector<School> list;
        for (int id = 1; id <= count; ++id)
            list.push_back({id, "Trường Tiểu học số " + QString::number(id), id % 4, id / 4});
        return list;
    }

    const QString file = TempPath("data/database.db");
    ProvinceRepository& provinces = ProvinceRepository::Instance();
    SchoolRepository& schools = SchoolRepository::Instance();
    ZORUserRepository& users = ZORUserRepository::Instance();
};

} // namespace

TEST_F(DatabaseTest, TheShippedFileHasNineEmptyTables)
{
    // Works on a copy, so that opening it cannot change the shipped file.
    ASSERT_TRUE(QFile::copy(device.StreamingAssetsPath() + "/database.db", TempPath("shipped.db")));
    const Database shipped(TempPath("shipped.db"));
    QStringList names;
    for (QSqlQuery tables = shipped.Execute("SELECT name FROM sqlite_master WHERE type = 'table'"); tables.next();) {
        names << tables.value(0).toString();
        EXPECT_FALSE(shipped.Execute("SELECT 1 FROM " + names.last()).next());
    }
    EXPECT_EQ(names.join(' '), "ZORUser Role Grade Thematic Province District SchoolLevel School Lesson");
}

TEST_F(DatabaseTest, EachSystemCopiesItsShippedFileOnTheFirstRunOnly)
{
    device.streamingAssets = TempPath("share");
    const std::pair<Platform, QString> sources[]{
        {Platform::Android, "package/assets"}, {Platform::IOS, "package/Raw"}, {Platform::Windows, "share"}};
    for (const auto& [platform, folder] : sources) {
        device.platform = platform;
        // The province carries the platform's number, so the row read later tells which folder the
        // copy came from.
        ShipDatabase(TempPath(folder + "/database.db"), int(platform));
        // Without the file of the round before, this counts as a first run again.
        QFile::remove(file);
        OpenDatabase();
        // Exists only in the app's copy. If the second opening copied the shipped file again, this
        // row would be lost.
        provinces.Insert(Province{.id = 100});
        RestartApp();
        EXPECT_THROW(provinces.FindAll(), DatabaseError);
        OpenDatabase();
        EXPECT_THAT(IdsOf(provinces.FindAll()), ElementsAre(int(platform), 100));
    }
    // Both the file and its folder must be closed to other users of the system.
    for (const QString& path : {file, TempPath("data")})
        EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther)) << path.toStdString();
}

TEST_F(DatabaseTest, WithoutAShippedFileOnlyAndroidStaysClosed)
{
    device.streamingAssets = TempPath("missing");
    device.platform = Platform::Android;
    RunRoutine(DatabaseConnector::Instance().Create());
    EXPECT_EQ(Logged("Cannot copy the shipped database"), 1);
    // A failed copy must not leave an empty file behind either.
    EXPECT_FALSE(DatabaseConnector::Instance().IsOpen() || QFile::exists(file));

    device.platform = Platform::Linux;
    OpenDatabase();
    // The insert succeeds, so the tables were made without a shipped file.
    EXPECT_EQ(provinces.Insert(Province{.id = 1}), 1);
}

TEST_F(DatabaseTest, AFirstRunOnAFullDiskLeavesNoHalfCopy)
{
    device.streamingAssets = TempPath("share");
    ShipDatabase(TempPath("share/database.db"), 7);
    {
        // Ends before the second start, which then has room and must find no partial file in the
        // way of a whole copy.
        const FullDisk full(20'000);
        RunRoutine(DatabaseConnector::Instance().Create());
    }
    RestartApp();
    OpenDatabase();
    EXPECT_THAT(IdsOf(provinces.FindAll()), ElementsAre(7));
}

TEST_F(DatabaseTest, ACorruptFileIsSetAsideAndTheShippedOneTakesItsPlace)
{
    device.streamingAssets = TempPath("share");
    ShipDatabase(TempPath("share/database.db"), 7);
    OpenDatabase();
    // Makes the file large enough that cutting or overwriting its end hits real content.
    schools.Insert(ManySchools(2000));
    RestartApp();
    // Read after the restart has closed the database.
    const QByteArray whole = ReadFile(file);
    // The last case keeps the header and spoils the final 8192 bytes, so a look at the beginning
    // would not notice it. The suffix counts up, so an earlier file set aside is not overwritten.
    const std::pair<QByteArray, QString> cases[]{
        {QByteArray(5000, 'x'), ".corrupt"},
        {whole.left(whole.size() / 2), ".corrupt-2"},
        {whole.chopped(8192) + QByteArray(8192, 'x'), ".corrupt-3"},
    };
    for (const auto& [damaged, suffix] : cases) {
        WriteFile(file, damaged);
        OpenDatabase();
        EXPECT_THAT(IdsOf(provinces.FindAll()), ElementsAre(7));
        // Compared inside EXPECT_TRUE, so that a failure does not print the whole contents.
        EXPECT_TRUE(ReadFile(file + suffix) == damaged) << suffix.toStdString();
        RestartApp();
    }
}

TEST_F(DatabaseTest, WritesCountTheirRowsAndGoByKey)
{
    OpenDatabase();
    EXPECT_EQ(provinces.Insert({{1, "Hà Nội", 1}, {2, "Huế", 2}, {3, "Cần Thơ", 3}}), 3);
    EXPECT_THROW(provinces.Insert(Province{.id = 1}), DatabaseError);
    EXPECT_EQ(provinces.Update(Province{2, "Thành phố Huế", 5}), 1);
    // There is no row 9, so one change is counted, and the missing row is neither an error nor
    // added.
    EXPECT_EQ(provinces.Update({{9, "none", 0}, {3, "Cà Mau", 3}}), 1);
    EXPECT_EQ(provinces.InsertOrUpdate(Province{4, "An Giang", 3}), 1);
    provinces.InsertOrUpdate({{4, "Đồng Tháp", 3}, {5, "", 0}});
    // The key alone decides: the name in the row differs from the empty one given here.
    EXPECT_EQ(provinces.Delete(Province{.id = 1}), 1);
    EXPECT_EQ(Json::Write(provinces.FindAll()),
        R"([{"id":2,"name":"Thành phố Huế","area_id":5},{"id":3,"name":"Cà Mau","area_id":3},)"
        R"({"id":4,"name":"Đồng Tháp","area_id":3},{"id":5,"name":"","area_id":0}])");
    EXPECT_FALSE(provinces.FindOneById(1));
    // Without an argument the whole table is emptied; the four are ids 2 to 5.
    EXPECT_EQ(provinces.Delete(), 4);

    auto& lessons = LessonRepository::Instance();
    // Id 9 comes twice on purpose: this table has no key, so it keeps both rows in their order,
    // and Delete has nothing to go by and throws.
    const std::vector<Lesson> list{
        {.id = 9, .order = 1, .state = LessonState::PRIVATE, .isLock = true}, {.id = 2}, {.id = 9}};
    lessons.ReplaceAll(list);
    EXPECT_EQ(Json::Write(lessons.FindAll()), Json::Write(list));
    EXPECT_THROW(lessons.Delete(list[0]), DatabaseError);
}

TEST_F(DatabaseTest, AListThatFailsLeavesTheOldRows)
{
    OpenDatabase();
    schools.Insert(School{.id = 70'000});
    // The list repeats its own id, so the failure comes after the old rows were due to go; they
    // must come back.
    EXPECT_THROW(schools.ReplaceAll({{.id = 1}, {.id = 1}}), DatabaseError);
    // Row 2 is fine by itself and has to be undone when 70'000 clashes.
    EXPECT_THROW(schools.Insert({{.id = 2}, {.id = 70'000}}), DatabaseError);
    {
        const FullDisk full(200'000);
        // These ids are unique, so the lack of room is what makes this fail.
        EXPECT_THROW(schools.ReplaceAll(ManySchools(10'000)), DatabaseError);
    }
    EXPECT_THAT(IdsOf(schools.FindAll()), ElementsAre(70'000));

    const auto many = ManySchools(1234);
    schools.ReplaceAll(many);
    EXPECT_TRUE(Json::Write(schools.FindAll()) == Json::Write(many));
    schools.ReplaceAll({});
    EXPECT_FALSE(schools.FindOne({}));
}

TEST_F(DatabaseTest, ConditionsTakeTheirValuesLetterForLetter)
{
    OpenDatabase();
    auto& wards = DistrictRepository::Instance();
    wards.Insert({{1, "Phường Đông Hà", 1}, {2, "Xã Đông Sơn", 2}, {3, "Xã Ea H'leo 100%", 1}});
    const auto search = [&](const QString& key) {
        // The province condition keeps ward 2 out, although its name also matches "dong".
        return IdsOf(wards.FindAll(Where(&District::province_id) == 1 && Where(&District::s_name).Contains(key)));
    };
    EXPECT_THAT(search("dong"), ElementsAre(1));
    EXPECT_THAT(search("h'leo"), ElementsAre(3));
    // A percent sign and an underscore are ordinary letters here, not wildcards: the first finds
    // just the name that holds one, the second finds nothing. An empty key matches both wards of
    // the province.
    EXPECT_THAT(search("%"), ElementsAre(3));
    EXPECT_THAT(search({}), ElementsAre(1, 3));
    EXPECT_THAT(search("_"), ElementsAre());
    // The quote and what follows stay part of the value and do not become part of the statement.
    EXPECT_THAT(search("') OR 1 --"), ElementsAre());
    const Where id(&District::id);
    // The brackets must survive into the query. AND binds tighter than OR in SQL, so without them
    // ward 1 would be found too.
    EXPECT_THAT(IdsOf(wards.FindAll((id == 1 || id == 2) && id != 1)), ElementsAre(2));
}

TEST_F(DatabaseTest, AKnownUserKeepsProgressAndPlace)
{
    OpenDatabase();
    users.AddUser({.email = "z@zor.example", .name = "Hà", .tel = "09", .lessons = R"({"lessons":[4]})"});
    // Letter case counts in the address, so this is a second user.
    users.AddUser({.email = "Z@zor.example"});
    ZORUser again{.email = "z@zor.example", .class_name = "", .name = "Thu Hà", .token = "new"};
    // The new sign-in brings no lessons, and the ones stored earlier are returned.
    EXPECT_EQ(users.AddUser(again).lessons, R"({"lessons":[4]})");
    const auto stored = users.FindAll();
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(Json::Write(stored[0]), Json::Write(again));
    // Other fields follow the new sign-in, even where it has nothing: the old "09" is gone. Null
    // and empty text stay distinct in the table.
    EXPECT_TRUE(stored[0].tel.isNull());
    EXPECT_FALSE(stored[0].class_name.isNull());
}

TEST_F(DatabaseTest, SignUpOffersTheOrdinaryRolesById)
{
    OpenDatabase();
    for (const int id : {18, 1, 17, 2, 8, 16})
        RoleRepository::Instance().Insert(Role{.id = id});
    // Roles 1, 8, 16 and 17 are left out, and the rest come by id, not in the order of insertion.
    EXPECT_THAT(IdsOf(RoleRepository::Instance().FindForSignUp()), ElementsAre(2, 18));
}

TEST_F(DatabaseTest, TopicsDependOnPermissionLevelAndLessons)
{
    OpenDatabase();
    auto& topics = ThematicRepository::Instance();
    // 3 is hidden, 4 has only a private lesson and 5 has none.
    topics.Insert({{.id = 1, .school_level = 1}, {.id = 2, .school_level = 2},
        {.id = 3, .school_level = 1, .visible = false}, {.id = 4, .school_level = 1}, {.id = 5, .school_level = 1}});
    for (const int topic : {1, 2, 3, 4})
        LessonRepository::Instance().Insert(Lesson{.thematic_id = topic, .is_public = topic != 4});

    EXPECT_THAT(IdsOf(topics.FindBySchoolLevel(1)), ElementsAre(1));
    // -1 asks for every school level, but hidden topics and those without a public lesson stay
    // out.
    EXPECT_THAT(IdsOf(topics.FindBySchoolLevel(-1)), ElementsAre(1, 2));
    SignInState::Current().permission = UserPermission::ADMIN;
    // An admin sees topics of other levels, hidden ones and those with a private lesson, but not
    // topic 5, which has no lesson at all.
    EXPECT_THAT(IdsOf(topics.FindBySchoolLevel(1)), ElementsAre(1, 2, 3, 4));
    SignInState::Current().isOfflineMode = true;
    // Offline, topic 4 with its private lesson drops out even for an admin, while the hidden topic
    // 3 stays.
    EXPECT_THAT(IdsOf(topics.FindBySchoolLevel(1)), ElementsAre(1, 2, 3));
}
