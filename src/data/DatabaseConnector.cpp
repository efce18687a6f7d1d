/*
 * Opens the app's database and holds the connection that the repositories use. Create calls
 * OpenOrCopy, which copies the shipped file when there is none yet, and CreateDatabase then checks
 * the file and makes the tables. If that reports corruption, the file is renamed and the same
 * steps run once more on a new copy. Until one of these has succeeded, Connection throws.
 */
#include "data/DatabaseConnector.h"

#include "core/FileUtil.h"
#include "data/Lesson.h"
#include "data/ReferenceRecords.h"
#include "data/Schema.h"
#include "data/UserRecords.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Stores.h"

#include <QFile>

namespace {

QString ShippedDatabasePath()
{
    const Device& device = Device::Current();
    switch (device.Identity()) {
    case Platform::Android:
        return device.PackageFilePath("jar:file://" + device.DataPath() + "!/assets/database.db");
    case Platform::IOS:
        return device.DataPath() + "/Raw/database.db";
    default:
        return device.StreamingAssetsPath() + "/database.db";
    }
}

// False when the package has none to read.
bool CopyShippedDatabase(const QString& path)
{
    QFile shipped(ShippedDatabasePath());
    if (!shipped.open(QIODevice::ReadOnly)) {
        Log::Error(QString("Cannot copy the shipped database '%1': %2").arg(shipped.fileName(), shipped.errorString()));
        return false;
    }
    // The copy must appear whole or not at all: OpenOrCopy copies only when no file exists, so a
    // partial one would be taken for the database at the next start.
    if (!WriteFileAtomically(path, shipped.readAll()))
        throw DatabaseError("The copy of the shipped database cannot be written");
    return true;
}

// It holds the teachers' progress, which someone may yet rescue.
void SetDatabaseAside(const QString& path)
{
    QString aside = path + ".corrupt";
    // Earlier files are never overwritten: the names tried are ".corrupt", ".corrupt-2",
    // ".corrupt-3" and so on, up to the first free one.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".corrupt-" + QString::number(number);
    if (!QFile::rename(path, aside))
        throw DatabaseError(QString("The corrupt file cannot be renamed to '%1'").arg(aside));
    // SQLite finds a rollback journal by the name of its database. Left behind, it would be
    // applied to the new copy, so it moves along with its own file. Often there is none, and the
    // result is not looked at.
    QFile::rename(path + "-journal", aside + "-journal");
    Log::Warning(QString("The database is corrupt. It is kept as '%1'.").arg(aside));
}

// Runs at every opening, also on a file that has its tables already, so the Create statements must
// accept an existing table.
template <class... Records>
void CreateTables(const Database& database)
{
    (database.Execute(Schema::Of<Records>().Create()), ...);
}

} // namespace

DatabaseConnector& DatabaseConnector::Instance()
{
    static DatabaseConnector connector;
    return connector;
}

Routine DatabaseConnector::Create()
{
    const QString path = Device::PersistentDataPath() + "/database.db";
    try {
        try {
            OpenOrCopy(path);
        } catch (const DatabaseError& error) {
            if (!error.IsCorruption())
                throw;
            // The connection that failed was a local of CreateDatabase and is closed by now, so
            // the file can be renamed.
            SetDatabaseAside(path);
            // Tried only once more: if the new copy is corrupt as well, the error goes to the
            // outer handler and is logged.
            OpenOrCopy(path);
        }
    } catch (const DatabaseError& error) {
        Log::Error(QString("Cannot open the database '%1': %2").arg(path, error.what()));
    }
    co_return;
}

void DatabaseConnector::OpenOrCopy(const QString& path)
{
    // Closed first, so that a failure further down leaves no connection instead of the former one.
    Close();
    // An Android package that cannot be read is a broken installation. Elsewhere new, empty tables serve as well.
    if (!FileUtil::FileExists(path) && !CopyShippedDatabase(path) && Device::Current().Identity() == Platform::Android)
        return;
    CreateDatabase(path);
    // The users' tokens are in it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Log::Info("Created database connection to " + path);
}

void DatabaseConnector::CreateDatabase(const QString& dbPath)
{
    // Held locally until the check and the tables have succeeded. When either throws,
    // `_connection` is unchanged and the new connection closes itself.
    auto database = std::make_unique<Database>(dbPath);
    database->CheckIntegrity();
    CreateTables<ZORUser, Role, Grade, Thematic, Province, District, SchoolLevel, School, Lesson>(*database);
    _connection = std::move(database);
}

// The reference is good until Close, or until another database is opened in its place.
const Database& DatabaseConnector::Connection() const
{
    if (!_connection)
        throw DatabaseError("The database is not open");
    return *_connection;
}
