/*
 * Keeps each store's values in memory after the first use and rewrites the whole file on a change.
 * Saving an equal value or deleting an absent key leaves the disk alone. A failed write is only
 * logged, and the new value stays in memory.
 */
#include "platform/Stores.h"

#include "platform/Device.h"
#include "platform/Log.h"

#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

KeyValueStore::KeyValueStore(QString fileName)
    : _fileName(std::move(fileName))
{
}

void KeyValueStore::Save(const QString& key, const QJsonValue& value)
{
    // A missing key gives an undefined value, which differs from null, so null under a new key is
    // still stored.
    if (Values().value(key) == value)
        return;
    Values().insert(key, value);
    Write();
}

bool KeyValueStore::KeyExists(const QString& key)
{
    return Values().contains(key);
}

void KeyValueStore::DeleteKey(const QString& key)
{
    if (!Values().take(key).isUndefined())
        Write();
}

QJsonObject& KeyValueStore::Values()
{
    if (!_values) {
        QFile file(Path());
        // A file that cannot be opened counts as empty, and the next write creates it.
        _values = file.open(QIODevice::ReadOnly) ? Json::ParseValue(file.readAll()).toObject() : QJsonObject();
    }
    return *_values;
}

QString KeyValueStore::Path() const
{
    return Device::PersistentDataPath() + '/' + _fileName;
}

void KeyValueStore::Write()
{
    if (!WriteFileAtomically(Path(), QJsonDocument(Values()).toJson()))
        Log::Error(QString("Cannot write '%1'.").arg(Path()));
}

KeyValueStore& Preferences()
{
    static KeyValueStore store("preferences.json");
    return store;
}

KeyValueStore& SaveStore()
{
    static KeyValueStore store("save.json");
    return store;
}

bool SyncToDisk(QFileDevice& file)
{
    // fsync covers only what the system already holds, so Qt's own buffer must be flushed first.
    return file.flush() && ::fsync(file.handle()) == 0;
}

bool SyncFolderToDisk(const QString& folder)
{
    const int handle = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    const bool synced = ::fsync(handle) == 0;
    ::close(handle);
    return synced;
}

bool WriteFileAtomically(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}
