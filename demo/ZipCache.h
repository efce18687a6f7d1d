// Zips folders on request, and keeps each zip until a file in its folder changes. Safe from any thread.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <mutex>

namespace Demo {

class ZipCache
{
public:
    // Empty when the folder has no files or cannot be read.
    QByteArray Zip(const QString& folder);

private:
    struct Entry
    {
        QString Listing;
        QByteArray Bytes;
    };

    std::mutex _mutex;
    QHash<QString, Entry> _entries;
};

} // namespace Demo
