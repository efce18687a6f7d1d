#include "core/ZipUtil.h"

#include "core/FileUtil.h"
#include "platform/Stores.h"

#include <QDir>

#include <zip.h>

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

[[noreturn]] void FailWriting(const QString& path, const QString& reason)
{
    throw ZipError(ZipError::Cause::Disk, QString("Cannot write '%1': %2").arg(path, reason));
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
    if (!QDir().mkpath(folder))
        FailWriting(folder, "the folder cannot be made");
}

void WriteEntry(zip_t* archive, zip_int64_t index, const QString& target, QByteArray& block, ZipUtil::Written written)
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!entry)
        FailReading(target, zip_error_code_zip(zip_get_error(archive)));
    if (QFileInfo(target).isDir())
        FailContradicting(target);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        FailWriting(target, file.errorString());
    // The checksum is compared by the read that finds the end.
    while (const zip_int64_t size = zip_fread(entry.get(), block.data(), block.size())) {
        if (size < 0)
            FailReading(target, zip_error_code_zip(zip_file_get_error(entry.get())));
        if (file.write(block.constData(), size) != size)
            FailWriting(target, file.errorString());
    }
    if (written == ZipUtil::Written::OnDisk && !SyncToDisk(file))
        FailWriting(target, "the file cannot be forced onto the disk");
}

} // namespace

void ZipUtil::ExtractZip(const QString& zipFile, const QString& outputFolder, Written written)
{
    int code = ZIP_ER_OK;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(zipFile.toUtf8().constData(), ZIP_RDONLY, &code), zip_discard);
    if (!archive)
        FailReading(zipFile, code);

    QByteArray block(ZipBlockSize, Qt::Uninitialized);
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const QString name = QString::fromUtf8(zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS));
        const bool isFolder = name.endsWith('/') || name.endsWith('\\');
        const auto target = FileUtil::Confine(outputFolder, name);
        if (!target || (!isFolder && target == QDir::cleanPath(outputFolder)))
            throw ZipError(ZipError::Cause::BrokenPackage, QString("The entry '%1' lies outside its folder").arg(name));
        MakeEntryFolder(outputFolder, isFolder ? *target : QFileInfo(*target).path(), name);
        if (!isFolder)
            WriteEntry(archive.get(), index, *target, block, written);
    }
}
