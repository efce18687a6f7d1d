// The two small stores of values by key, each a JSON file in the persistent data folder that is replaced atomically
// at every change.
#pragma once

#include "platform/Json.h"

class KeyValueStore
{
public:
    explicit KeyValueStore(QString fileName);

    template <class T>
    T Load(const QString& key, T fallback)
    {
        Json::Read(Values().value(key), fallback);
        return fallback;
    }

    QString Load(const QString& key, const char* fallback) { return Load(key, QString(fallback)); }
    void Save(const QString& key, const QJsonValue& value);
    bool KeyExists(const QString& key);
    void DeleteKey(const QString& key);
    // Forgets what is in memory, so that the next use reads the file.
    void Reload() { _values.reset(); }

private:
    QJsonObject& Values();
    QString Path() const;
    void Write();

    QString _fileName;
    std::optional<QJsonObject> _values;
};

// The teacher's settings: sound, remembered login, last notice.
KeyValueStore& Preferences();
// What the app notes for itself: installed versions, screen ratio, data root.
KeyValueStore& SaveStore();

// The file has either its old content or all of the new, whenever the app or the machine stops.
bool WriteFileAtomically(const QString& path, const QByteArray& content);

// Each returns once what was written to the open file, or the names made or moved in the folder, would outlast the
// machine losing power. False when the system says it cannot.
bool SyncToDisk(QFileDevice& file);
bool SyncFolderToDisk(const QString& folder);
