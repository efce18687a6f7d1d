/*
 * Keeps users as JSON objects by email address, checks their passwords and gives out random tokens
 * that lead back to an address. A new password is stored as salt, rounds and hash; checking it
 * repeats the hash with the stored salt and rounds, so users hashed with different rounds can live
 * side by side. CheckPassword and OpenSession are separate steps, and the second asks for no
 * password. One mutex guards both tables, and users are handed out without their password entry.
 */
#include "demo/Accounts.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>

namespace Demo {
namespace {

// Far fewer than a public server needs, because hundreds of tests sign in.
constexpr int HashRounds = 10000;
constexpr int HashSize = 32;

QString RandomHex()
{
    // Four 32-bit words are 16 bytes, so 32 hex digits, used both as salts and as tokens.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof words).toHex();
}

// PBKDF2 with HMAC-SHA-256; empty on failure.
QByteArray Hash(const QString& password, const QString& salt, int rounds)
{
    const QByteArray secret = password.toUtf8();
    const QByteArray saltBytes = QByteArray::fromHex(salt.toLatin1());
    QByteArray hash(HashSize, '\0');
    const int done
        = PKCS5_PBKDF2_HMAC(secret.data(), int(secret.size()), reinterpret_cast<const uchar*>(saltBytes.data()),
            int(saltBytes.size()), rounds, EVP_sha256(), HashSize, reinterpret_cast<uchar*>(hash.data()));
    return done == 1 ? hash : QByteArray();
}

QString Now()
{
    return QDateTime::currentDateTimeUtc().toString("yyyy-MM-dd HH:mm:ss");
}

QJsonObject WithoutPassword(QJsonObject user)
{
    user.remove("password");
    return user;
}

} // namespace

Accounts::Accounts(const QJsonArray& users)
{
    for (const QJsonValue& user : users)
        _users.insert(user["email"].toString(), user.toObject());
}

bool Accounts::CheckPassword(const QString& email, const QString& password) const
{
    const std::lock_guard lock(_mutex);
    const QJsonValue stored = _users.value(email).value("password");
    const QByteArray expected = QByteArray::fromHex(stored["hash"].toString().toLatin1());
    // An unknown address has no stored hash and ends here, as does a hash of the wrong length,
    // before CRYPTO_memcmp reads 32 bytes.
    if (expected.size() != HashSize)
        return false;
    const QByteArray given = Hash(password, stored["salt"].toString(), stored["rounds"].toInt());
    // The size test catches a failed Hash, which is empty. CRYPTO_memcmp takes equally long
    // wherever the bytes differ.
    return given.size() == HashSize && CRYPTO_memcmp(given.data(), expected.data(), HashSize) == 0;
}

std::optional<QJsonObject> Accounts::OpenSession(const QString& email)
{
    const std::lock_guard lock(_mutex);
    const auto user = _users.find(email);
    if (user == _users.end())
        return std::nullopt;
    const QString token = RandomHex();
    // Earlier tokens of the same user stay in the table and remain valid.
    _owners.insert(token, email);
    user->insert("token", token);
    user->insert("last_login", Now());
    user->insert("IP", "127.0.0.1");
    return WithoutPassword(*user);
}

QString Accounts::OwnerOf(const QString& token) const
{
    const std::lock_guard lock(_mutex);
    return _owners.value(token);
}

bool Accounts::Add(QJsonObject user, const QString& password)
{
    const QString email = user.value("email").toString();
    const QString salt = RandomHex();
    // Hashing is slow on purpose, so it is done before the lock is taken.
    const QString hash = Hash(password, salt, HashRounds).toHex();
    user.insert("password", QJsonObject{{"salt", salt}, {"rounds", HashRounds}, {"hash", hash}});
    user.insert("created_at", Now());
    user.insert("updated_at", Now());

    const std::lock_guard lock(_mutex);
    if (_users.contains(email))
        return false;
    // Counted under the same lock as the test above, so two sign-ups cannot get one number: with
    // three users held, the next is 4.
    user.insert("id", _users.size() + 1);
    _users.insert(email, user);
    return true;
}

QJsonObject Accounts::Update(const QString& email, const QJsonObject& fields)
{
    const std::lock_guard lock(_mutex);
    QJsonObject& user = _users[email];
    for (const QString& key : fields.keys())
        user.insert(key, fields.value(key));
    user.insert("updated_at", Now());
    return WithoutPassword(user);
}

} // namespace Demo
