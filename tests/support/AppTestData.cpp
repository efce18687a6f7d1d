/*
 * Fills the app's database from the demo data and writes zip archives for tests. Signing in builds
 * on the other steps: it opens the database, fills the reference tables if no role is stored, then
 * stores the user with a token from the demo server and makes it current. The lists are read
 * straight from the demo folder, so none of this sends a request.
 */
#include "data/Repositories.h"
#include "demo/DataFolder.h"
#include "net/ServerRecords.h"
#include "platform/Scenes.h"
#include "services/AppManager.h"
#include "support/AppTest.h"

#include <zip.h>

namespace {

template <class T>
std::vector<T> ReadDemoList(const QString& name, const QString& baseUrl)
{
    std::vector<T> list;
    EXPECT_TRUE(Json::Read(Demo::DataFolder(SourcePath("demo/data")).Read(name, baseUrl), list)) << name.toStdString();
    return list;
}

// Load and Row are both deduced from the member function, so a call names only the list and the
// conversion.
template <class Load, class Row>
void FillTable(const QString& name, const QString& baseUrl, Row (Load::*convert)() const)
{
    std::vector<Row> rows;
    for (const Load& load : ReadDemoList<Load>(name, baseUrl))
        rows.push_back((load.*convert)());
    GenericRepository<Row>().ReplaceAll(rows);
}

} // namespace

void WriteZip(const QString& path, const ZipEntries& entries)
{
    QDir().mkpath(QFileInfo(path).path());
    zip_t* archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_TRUE(archive) << path.toStdString();
    for (const auto& [name, content] : entries) {
        // The final 0 leaves the bytes with the caller. libzip reads them no earlier than
        // zip_close, so entries must live until then.
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        EXPECT_EQ(zip_set_file_compression(archive, index, ZIP_CM_STORE, 0), 0) << name.toStdString();
    }
    EXPECT_EQ(zip_close(archive), 0);
}

void AppTest::OpenDatabase()
{
    DatabaseConnector& connector = DatabaseConnector::Instance();
    if (connector.IsOpen())
        return;
    RunRoutine(connector.Create());
    // No test loses power, and waiting for the disk would take most of its time.
    connector.Connection().Execute("PRAGMA synchronous = OFF");
}

void AppTest::SyncReferenceData()
{
    OpenDatabase();
    const QString base = server.BaseUrl();
    FillTable("roles", base, &RoleLoad::ToRole);
    FillTable("grades", base, &GradeLoad::ToGrade);
    FillTable("thematics", base, &ThematicLoad::ToThematic);
    FillTable("provinces", base, &ProvinceLoad::ToProvince);
    FillTable("districts", base, &DistrictLoad::ToDistrict);
    FillTable("school-levels", base, &SchoolLevelLoad::ToSchoolLevel);
    FillTable("schools", base, &SchoolLoad::ToSchool);
    FillTable("lessons", base, &LessonItem::ConvertToLesson);
}

void AppTest::SignInAs(const Demo::DemoAccount& account)
{
    OpenDatabase();
    // An empty role table means that nothing was filled yet. A second sign-in in the same test
    // therefore leaves the tables as the test has changed them.
    if (!RoleRepository::Instance().FindOne({}))
        SyncReferenceData();
    const auto users = ReadDemoList<UserLoad>("accounts", server.BaseUrl());
    const auto found = std::ranges::find(users, QString(account.Email), &UserLoad::email);
    ASSERT_TRUE(found != users.end()) << account.Email;
    ZORUser user = found->ToZORUser();
    user.token = server.TokenFor(user.email);
    AppManager::Instance->SetUser(ZORUserRepository::Instance().AddUser(user));
    AppManager::Instance->SetConnectionInternet(true);
}
