// Owns the app's one database connection. The file is database.db in the persistent data folder.
#pragma once

#include "data/Database.h"
#include "platform/Routine.h"

class DatabaseConnector
{
public:
    static DatabaseConnector& Instance();

    // Opens the file, which on the first run is copied from the app's package. A corrupt one is set aside and replaced
    // in the same way. A failure is logged, and leaves no connection.
    Routine Create();
    // Opens or makes the database at that path, with its nine tables. Throws when it cannot.
    void CreateDatabase(const QString& dbPath);
    void Close() { _connection.reset(); }

    bool IsOpen() const { return _connection != nullptr; }
    // Throws when none is open.
    const Database& Connection() const;

private:
    void OpenOrCopy(const QString& path);

    std::unique_ptr<Database> _connection;
};
