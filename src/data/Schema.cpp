/*
 * Builds the SQL text of one table from its quoted names. The constructor sets the table and key,
 * AddColumn fills two parallel lists, and each statement is joined from them when asked for, so
 * columns and placeholders stay in one order.
 */
#include "data/Schema.h"

#include "data/Database.h"

Schema::Schema(const QString& table, const QString& key)
    : _table(Quoted(table))
    , _key(Quoted(key))
{
}

void Schema::AddColumn(const QString& name, bool isText)
{
    const QString column = Quoted(name);
    _columns << column;
    _definitions << column + (isText ? " TEXT" : " INTEGER") + (column == _key ? " PRIMARY KEY NOT NULL" : "");
}

QString Schema::Create() const
{
    return QString("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(_table, _definitions.join(", "));
}

QString Schema::Select(const QString& condition) const
{
    // An integer primary key is the rowid itself in SQLite, so such rows come sorted by key. Rows
    // with a text key follow their rowid instead.
    return QString("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid").arg(_columns.join(", "), _table, condition);
}

QString Schema::DeleteAll() const
{
    return "DELETE FROM " + _table;
}

QString Schema::Insert() const
{
    return QString("INSERT INTO %1 (%2) %3").arg(_table, _columns.join(", "), Values());
}

QString Schema::InsertOrReplace() const
{
    return QString("REPLACE INTO %1 (%2) %3").arg(_table, _columns.join(", "), Values());
}

QString Schema::UpdateByKey() const
{
    // The row is given a name because its key is needed twice, and Qt cannot bind a numbered parameter.
    return QString(
        "WITH given (%2) AS (%4) UPDATE %1 SET (%2) = (SELECT * FROM given) WHERE %3 = (SELECT %3 FROM given)")
        .arg(_table, _columns.join(", "), _columns[KeyIndex()], Values());
}

QString Schema::DeleteByKey() const
{
    return QString("%1 WHERE %2 = ?").arg(DeleteAll(), _columns[KeyIndex()]);
}

int Schema::KeyIndex() const
{
    if (!_columns.contains(_key))
        throw DatabaseError(QString("The table %1 has no key").arg(_table));
    return int(_columns.indexOf(_key));
}

QString Schema::Values() const
{
    // Three columns give VALUES (?, ?, ?).
    return "VALUES (" + QStringList(_columns.size(), "?").join(", ") + ')';
}
