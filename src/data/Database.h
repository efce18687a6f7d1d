// One open SQLite file. Values reach it only as bound parameters, and every failure throws a DatabaseError.
#pragma once

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

class DatabaseError : public std::runtime_error
{
public:
    explicit DatabaseError(const QString& message, bool corrupt = false)
        : std::runtime_error(message.toStdString())
        , _corrupt(corrupt)
    {
    }

    // The file is damaged, or is no database.
    bool IsCorruption() const { return _corrupt; }

private:
    bool _corrupt;
};

class Database
{
public:
    // Makes the file when it is missing.
    explicit Database(const QString& path);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    QSqlQuery Prepare(const QString& sql) const;
    // Runs a prepared statement with the values bound to it, and gives the number of rows it changed.
    static int Run(QSqlQuery& statement);
    // Moves to the next row of a result; false after the last.
    static bool Next(QSqlQuery& statement);
    QSqlQuery Execute(const QString& sql, const QVariantList& values = {}) const;
    // All that `work` writes is kept or, when it throws, none of it.
    void InTransaction(const std::function<void()>& work) const;
    // Reads the whole file, and throws when it is damaged.
    void CheckIntegrity() const;

private:
    QString _name;
};
