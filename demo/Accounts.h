// The users of a demo server and the tokens given to them. Changes are kept in memory only. Safe from any thread.
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <mutex>
#include <optional>

namespace Demo {

class Accounts
{
public:
    explicit Accounts(const QJsonArray& users);

    bool CheckPassword(const QString& email, const QString& password) const;

    // The user as the app is told of it, with a new token; none for an unknown address.
    std::optional<QJsonObject> OpenSession(const QString& email);

    // The address of the token's owner; empty for a token that was never given out.
    QString OwnerOf(const QString& token) const;

    // False when the address is taken.
    bool Add(QJsonObject user, const QString& password);

    // Sets some fields of a known user, and returns the user as the app is told of it.
    QJsonObject Update(const QString& email, const QJsonObject& fields);

private:
    mutable std::mutex _mutex;
    QHash<QString, QJsonObject> _users; // by address
    QHash<QString, QString> _owners; // by token
};

} // namespace Demo
