#include "core/ZipUtil.h"

#include "core/FileUtil.h"
#include "platform/Device.h"
#include "platform/Stores.h"

#include <QDir>

#include <zip.h>

#include <cerrno>

namespace {

constexpr qsizetype ZipBlockSize = 256 << 10;

[[noreturn]] void FailReading(const QString& name, int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString message = QString("Cannot unpack '%1': %2").arg(name, zip_error_strerror(&error));
    zip_error_fini(&error);
    const bool disk = code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_MEMORY;
    throw ZipError(disk ? ZipError::Cause::Disk : ZipError::Cause::BrokenPackage, message);
}

// `noRoom` when the disk filled while the package was written: another program wrote to it at the same time, or its
// free room could not be read beforehand.
[[noreturn]] void FailWriting(const QString& path, const QString& reason, bool noRoom)
{
    throw ZipError(
        noRoom ? ZipError::Cause::NoRoom : ZipError::Cause::Disk, QString("Cannot write '%1': %2").arg(path, reason));
}

// Runs a step that makes a file or a folder, or forces one onto the disk, and tells whether it failed for want of room:
// no block left for the data, or no entry left for another file.
template <class Step>
bool Made(Step step, bool& noRoom)
{
    errno = 0;
    const bool made = step();
    noRoom = !made && errno == ENOSPC;
    return made;
}

// A write that stops short is made again for the rest, so that the disk says why it stopped.
void WriteWhole(QFile& file, const char* data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        if (written <= 0)
            FailWriting(file.fileName(), file.errorString(), file.error() == QFileDevice::ResourceError);
        data += written;
        size -= written;
    }
}

[[noreturn]] void FailContradicting(const QString& name)
{
    throw ZipError(ZipError::Cause::BrokenPackage, QString("The entry '%1' clashes with another entry").arg(name));
}

// A folder of the package that an earlier entry of it made a file, or the other way round, is a fault of the package
// and not of the disk: the same package would fail again on any disk.
void MakeEntryFolder(const QString& outputFolder, const QString& folder, const QString& name)
{
    const QString root = QDir::cleanPath(outputFolder);
    for (QString step = folder; step.size() > root.size() && step.startsWith(root); step = QFileInfo(step).path()) {
        if (QFileInfo(step).isFile())
            FailContradicting(name);
    }
    bool noRoom = false;
    if (!Made([&] { return QDir().mkpath(folder); }, noRoom))
        FailWriting(folder, "the folder cannot be made", noRoom);
}

// What each entry says it unpacks to, which is all that the room for them can be judged by.
std::vector<zip_uint64_t> StatedSizes(zip_t* archive, const QString& zipFile)
{
    std::vector<zip_uint64_t> sizes(std::max<zip_int64_t>(0, zip_get_num_entries(archive, 0)));
    for (size_t index = 0; index < sizes.size(); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0)
            FailReading(zipFile, zip_error_code_zip(zip_get_error(archive)));
        if (!(stat.valid & ZIP_STAT_SIZE))
            throw ZipError(ZipError::Cause::BrokenPackage, QString("An entry of '%1' has no size").arg(zipFile));
        sizes[index] = stat.size;
    }
    return sizes;
}

// Before anything is written, so that a package too large for the disk leaves it as it was.
void RefuseWhatDoesNotFit(const std::vector<zip_uint64_t>& sizes, const QString& zipFile, const QString& outputFolder)
{
    constexpr zip_uint64_t Most = std::numeric_limits<qint64>::max();
    zip_uint64_t needed = 0;
    for (const zip_uint64_t size : sizes)
        needed = std::min(Most, needed + std::min(Most, size));
    const qint64 free = Device::Current().FreeDiskSpace(outputFolder);
    if (free >= 0 && qint64(needed) > free - ZipUtil::FreeSpaceMargin) {
        throw ZipError(ZipError::Cause::NoRoom,
            QString("Cannot unpack '%1': its %2 bytes would leave less than %3 free on its disk, which has %4")
                .arg(zipFile)
                .arg(needed)
                .arg(ZipUtil::FreeSpaceMargin)
                .arg(free));
    }
}

void WriteEntry(zip_t* archive, zip_int64_t index, const QString& target, QByteArray& block, ZipUtil::Written written,
    zip_uint64_t statedSize)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        FailReading(target, zip_error_code_zip(zip_get_error(archive)));
    if (QFileInfo(target).isDir())
        FailContradicting(target);
    QFile file(target);
    bool noRoom = false;
    if (!Made([&] { return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }, noRoom))
        FailWriting(target, file.errorString(), noRoom);
    // The checksum is compared by the read that finds the end, but the size is not.
    zip_uint64_t left = statedSize;
    while (const zip_int64_t size = zip_fread(entry.get(), block.data(), block.size())) {
        if (size < 0)
            FailReading(target, zip_error_code_zip(zip_file_get_error(entry.get())));
        if (zip_uint64_t(size) > left) {
            throw ZipError(ZipError::Cause::BrokenPackage,
                QString("The entry '%1' holds more than the %2 bytes it says").arg(target).arg(statedSize));
        }
        left -= size;
        WriteWhole(file, block.constData(), size);
    }
    if (written == ZipUtil::Written::OnDisk && !Made([&] { return SyncToDisk(file); }, noRoom))
        FailWriting(target, "the file cannot be forced onto the disk", noRoom);
}

} // namespace

void ZipUtil::ExtractZip(const QString& zipFile, const QString& outputFolder, Written written)
{
    int code = ZIP_ER_OK;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(zipFile.toUtf8().constData(), ZIP_RDONLY, &code), zip_discard);
    if (!archive)
        FailReading(zipFile, code);

    const std::vector<zip_uint64_t> sizes = StatedSizes(archive.get(), zipFile);
    RefuseWhatDoesNotFit(sizes, zipFile, outputFolder);
    QByteArray block(ZipBlockSize, Qt::Uninitialized);
    for (zip_int64_t index = 0; index < zip_int64_t(sizes.size()); ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS));
        const bool isFolder = name.endsWith('/') || name.endsWith('\\');
        const auto target = FileUtil::Confine(outputFolder, name);
        if (!target || (!isFolder && target == QDir::cleanPath(outputFolder)))
            throw ZipError(ZipError::Cause::BrokenPackage, QString("The entry '%1' lies outside its folder").arg(name));
        MakeEntryFolder(outputFolder, isFolder ? *target : QFileInfo(*target).path(), name);
        if (!isFolder)
            WriteEntry(archive.get(), index, *target, block, written, sizes[index]);
    }
}
