/*
 * Keeps one SQLite connection in Qt's registry under a name and looks it up again for each
 * statement, so that the object itself holds only that name. A statement goes through Prepare,
 * then Run, then Next for each row; Execute joins the first two. Each step checks its own result
 * and passes a failure to ThrowSqlError, which tells a damaged file from other failures.
 * InTransaction and CheckIntegrity are built on Execute.
 */
#include "data/Database.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace {

[[noreturn]] void ThrowSqlError(const QSqlError& error)
{
    constexpr int SqliteCorrupt = 11;
    constexpr int SqliteNotADatabase = 26;
    // SQLite may give an extended code, whose low byte is the primary one: 267 is 11 + 256, so the
    // mask leaves 11 and it counts as corrupt. A code that is no number gives 0, which does not.
    const int primaryCode = error.nativeErrorCode().toInt() & 0xff;
    throw DatabaseError(error.text(), primaryCode == SqliteCorrupt || primaryCode == SqliteNotADatabase);
}

} // namespace

Database::Database(const QString& path)
    : _name(QString::number(quintptr(this)))
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", _name);
    connection.setDatabaseName(path);
    if (connection.open())
        return;
    // The exchange empties the local handle, and the one it returns dies with this statement. Qt
    // wants no handle left on a connection that is removed.
    const QSqlError error = std::exchange(connection, {}).lastError();
    QSqlDatabase::removeDatabase(_name);
    ThrowSqlError(error);
}

Database::~Database()
{
    // Queries made by Prepare or Execute must be gone by now, because they stop working once their
    // connection is removed.
    QSqlDatabase::removeDatabase(_name);
}

QSqlQuery Database::Prepare(const QString& sql) const
{
    // False: the lookup must not try to open a connection by itself.
    QSqlQuery statement(QSqlDatabase::database(_name, false));
    statement.setForwardOnly(true);
    if (!statement.prepare(sql))
        ThrowSqlError(statement.lastError());
    return statement;
}

int Database::Run(QSqlQuery& statement)
{
    if (!statement.exec())
        ThrowSqlError(statement.lastError());
    return statement.numRowsAffected();
}

bool Database::Next(QSqlQuery& statement)
{
    if (statement.next())
        return true;
    if (statement.lastError().isValid())
        ThrowSqlError(statement.lastError());
    return false;
}

QSqlQuery Database::Execute(const QString& sql, const QVariantList& values) const
{
    QSqlQuery statement = Prepare(sql);
    for (const QVariant& value : values)
        statement.addBindValue(value);
    Run(statement);
    return statement;
}

void Database::InTransaction(const std::function<void()>& work) const
{
    // IMMEDIATE takes the write lock at the start, so a locked database fails here, before `work`
    // has run. SQLite does not nest BEGIN, so `work` must not call InTransaction again.
    Execute("BEGIN IMMEDIATE");
    try {
        work();
        Execute("COMMIT");
    } catch (...) {
        // After some failures, such as a full disk, SQLite has rolled back already and this one fails harmlessly.
        QSqlDatabase::database(_name, false).rollback();
        throw;
    }
}

void Database::CheckIntegrity() const
{
    // The 1 ends the check at the first problem. A sound file gives the single row "ok"; anything
    // else is the text of the problem.
    QSqlQuery check = Execute("PRAGMA quick_check(1)");
    if (Next(check) && check.value(0).toString() != "ok")
        throw DatabaseError(check.value(0).toString(), true);
}
