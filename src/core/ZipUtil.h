// Unpacks lesson packages and media packs.
#pragma once

#include <QString>

#include <stdexcept>

class ZipError : public std::runtime_error
{
public:
    enum class Cause {
        // The zip is missing, damaged or names a place outside the folder: only another copy can help.
        BrokenPackage,
        // Reading or writing failed. The zip may be sound.
        Disk,
        // The disk has too little room for what the zip holds: seen before anything was written, or when the disk
        // filled during the writing. The zip may be sound.
        NoRoom,
    };

    ZipError(Cause cause, const QString& message)
        : std::runtime_error(message.toStdString())
        , _cause(cause)
    {
    }

    bool IsBrokenPackage() const { return _cause == Cause::BrokenPackage; }
    bool IsNoRoom() const { return _cause == Cause::NoRoom; }

private:
    Cause _cause;
};

namespace ZipUtil {

enum class Written {
    // Enough for a copy that is made again at each use.
    InCache,
    // For a copy that is kept, and whose version is noted once it is in place: each file is forced onto the disk.
    OnDisk,
};

// What an unpacking must leave free on its disk, for the database, the settings and the system to go on writing.
constexpr qint64 FreeSpaceMargin = qint64(256) << 20;

// Writes every entry below the folder, as a plain file or folder. Throws a ZipError, and leaves what it had written by
// then: at once, as a disk without room, when the sizes that the entries state would leave less than FreeSpaceMargin;
// as a disk without room too when the disk fills during the writing; and as a broken package when an entry holds more
// than its size. Safe on any thread.
void ExtractZip(const QString& zipFile, const QString& outputFolder, Written written = Written::InCache);

} // namespace ZipUtil
