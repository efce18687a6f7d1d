// The list of the app's media by key. A full copy ships with the app. A remote one may replace media, and takes effect
// only once every file it names is on the device and matches its SHA-256.
#pragma once

#include "platform/Json.h"
#include "platform/Routine.h"

#include <QHash>

struct CatalogueEntry
{
    QString key;
    QString file;
    qint64 size = 0;
    QString sha256;
};
BOOST_DESCRIBE_STRUCT(CatalogueEntry, (), (key, file, size, sha256))

class Catalogue
{
public:
    // Reads the shipped list, and the last good remote one when there is a remote address.
    bool Open(const QString& remoteUrl);
    // Empty for a key that is not listed.
    QString PathOf(const QString& key) const;
    QStringList KeysUnder(const QString& prefix) const;

    // An unreachable or invalid remote list changes nothing.
    Routine CheckForUpdates();
    // The bytes that the update found by the check still needs.
    qint64 PendingSize() const;
    // When a file fails to arrive or to verify, the list in use stays.
    Routine DownloadPending(std::function<void(double)> onProgress);

private:
    using Entries = std::vector<CatalogueEntry>;

    static QString CacheFolder();
    static QString CachePath(const CatalogueEntry& entry);
    std::optional<Entries> ParseRemote(const QByteArray& text) const;
    bool IsShipped(const CatalogueEntry& entry) const;
    bool IsOnDevice(const CatalogueEntry& entry) const;
    void Use(const Entries& remote);
    void RemoveUnusedFiles() const;

    QString _remoteUrl;
    QHash<QString, CatalogueEntry> _shipped;
    QHash<QString, QString> _replaced;
    std::optional<Entries> _pending;
};
