// The operations on one table. Each goes to the database, and throws a DatabaseError when that fails.
#pragma once

#include "data/DatabaseConnector.h"
#include "data/Schema.h"

#include <span>

// Rows come in storage order. The numbers returned count the rows written. A list is written in one transaction.
template <Stored T>
class IRepository
{
public:
    virtual ~IRepository() = default;

    virtual std::vector<T> FindAll() const = 0;
    virtual std::vector<T> FindAll(const Condition<T>& predicate) const = 0;
    virtual std::optional<T> FindOne(const Condition<T>& predicate) const = 0;
    virtual int Insert(const T& record) = 0;
    virtual int Insert(const std::vector<T>& list) = 0;
    virtual int Delete(const T& record) = 0;
    virtual int Delete() = 0;
    virtual int Update(const T& record) = 0;
    virtual int Update(const std::vector<T>& list) = 0;
    virtual int InsertOrUpdate(const T& record) = 0;
    virtual void InsertOrUpdate(const std::vector<T>& list) = 0;
};

// Holds no state: each call takes its SQL from the Schema of T and asks the connector for the
// connection, so a repository stays usable after the database is reopened. Values travel by
// position, not by name: the order in which T describes its fields must be the order of the
// selected columns and of the placeholders.
template <Stored T>
class GenericRepository : public IRepository<T>
{
public:
    static const Schema& Table() { return Schema::Of<T>(); }

    std::vector<T> FindAll() const override { return FindAll({}); }
    std::vector<T> FindAll(const Condition<T>& predicate) const override
    {
        QSqlQuery rows = Connection().Execute(Table().Select(predicate.sql), predicate.values);
        std::vector<T> found;
        while (Database::Next(rows))
            found.push_back(ReadRow(rows));
        return found;
    }

    // FindOne({}) gives the first row.
    std::optional<T> FindOne(const Condition<T>& predicate) const override
    {
        // LIMIT is added after the condition's own SQL, so that SQL must not end in a LIMIT
        // itself. No matching row gives nullopt, not an error.
        QSqlQuery rows = Connection().Execute(Table().Select(predicate.sql) + " LIMIT 1", predicate.values);
        return Database::Next(rows) ? std::optional(ReadRow(rows)) : std::nullopt;
    }

    // The record is passed as a span of one element, without a copy, so one row and many share
    // WriteRows. A single statement is atomic in SQLite and needs no transaction around it.
    int Insert(const T& record) override { return WriteRows(Table().Insert(), {&record, 1}); }
    int Insert(const std::vector<T>& list) override { return WriteTogether(Table().Insert(), list); }

    int Delete(const T& record) override
    {
        // Only the key decides which row goes. All fields are listed in their order, and the value
        // at KeyIndex alone is bound, so differences in the other fields do not matter. A key that
        // no row has gives 0. T must have a key column.
        QVariantList values;
        ForEachField(record, [&](const char*, const auto& field) { values << ToColumnValue(field); });
        return Connection().Execute(Table().DeleteByKey(), {values[Table().KeyIndex()]}).numRowsAffected();
    }
    int Delete() override { return Connection().Execute(Table().DeleteAll()).numRowsAffected(); }

    // The row is found by the record's key, and a key that is not in the table gives 0 instead of
    // an error.
    int Update(const T& record) override { return WriteRows(Table().UpdateByKey(), {&record, 1}); }
    int Update(const std::vector<T>& list) override { return WriteTogether(Table().UpdateByKey(), list); }

    int InsertOrUpdate(const T& record) override { return WriteRows(Table().InsertOrReplace(), {&record, 1}); }
    void InsertOrUpdate(const std::vector<T>& list) override { WriteTogether(Table().InsertOrReplace(), list); }

    // The table holds exactly `list` afterwards or, when that fails, its old rows.
    void ReplaceAll(const std::vector<T>& list)
    {
        // Calls WriteRows and not Insert(list), which would begin a second transaction inside this
        // one and fail. An empty list leaves the table empty.
        Connection().InTransaction([&] {
            Delete();
            WriteRows(Table().Insert(), list);
        });
    }

private:
    static const Database& Connection() { return DatabaseConnector::Instance().Connection(); }

    // Each field takes the next column, so one field too many or too few would shift all that
    // follow. Whatever is not a QString is read as an int and cast, which covers bool and the
    // enumerations: a stored 2 becomes LessonState::COMPLETED. NULL gives an empty text or 0.
    static T ReadRow(const QSqlQuery& row)
    {
        T record;
        int column = 0;
        ForEachField(record, [&]<class Field>(const char*, Field& field) {
            if constexpr (std::is_same_v<Field, QString>)
                field = row.value(column++).toString();
            else
                field = static_cast<Field>(row.value(column++).toInt());
        });
        return record;
    }

    // Prepares the statement once and binds every field anew for each record, so nothing of the
    // previous record remains. The first failure throws, and the rows before it stay written
    // unless the caller has a transaction open.
    static int WriteRows(const QString& sql, std::span<const T> records)
    {
        QSqlQuery statement = Connection().Prepare(sql);
        int written = 0;
        for (const T& record : records) {
            int column = 0;
            ForEachField(
                record, [&](const char*, const auto& field) { statement.bindValue(column++, ToColumnValue(field)); });
            written += Database::Run(statement);
        }
        return written;
    }

    // The transaction makes the list all or nothing, and also spares SQLite a commit for each row.
    // The count leaves the lambda by reference, and is returned only after COMMIT has succeeded.
    static int WriteTogether(const QString& sql, std::span<const T> records)
    {
        int written = 0;
        Connection().InTransaction([&] { written = WriteRows(sql, records); });
        return written;
    }
};
