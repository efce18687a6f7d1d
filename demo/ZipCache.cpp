/*
 * Lists a folder's files with their sizes and times, compares that listing with the one kept for
 * the folder, and builds a new zip when the two differ. The zip is made in memory with libzip,
 * file by file, and a failure at any step gives empty bytes.
 */
#include "demo/ZipCache.h"

#include "demo/DataFolder.h"

#include <QDateTime>
#include <QDir>

#include <zip.h>

#include <memory>

namespace Demo {
namespace {

bool AddFile(zip_t* archive, const QDir& folder, const QString& name)
{
    zip_source_t* source = zip_source_file(archive, QFile::encodeName(folder.filePath(name)).constData(), 0, -1);
    const zip_int64_t index = source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    // The archive takes over the source when the add succeeds; after a failure it still belongs to
    // this function.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Pictures, sounds and videos are compressed already.
    const zip_int32_t method = name.endsWith(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    return zip_set_file_compression(archive, zip_uint64_t(index), method, 0) == 0;
}

QByteArray ZipFiles(const QDir& folder, const QStringList& names)
{
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    if (!archive)
        return {};
    zip_source_keep(memory.get()); // the archive lets go of it when it closes

    const auto add = [&](const QString& name) { return AddFile(archive, folder, name); };
    // File contents are read as zip_close writes the archive. A failed close leaves the archive
    // open, so it too must be discarded.
    if (!std::all_of(names.begin(), names.end(), add) || zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }

    zip_stat_t stat;
    if (zip_source_stat(memory.get(), &stat) != 0 || zip_source_open(memory.get()) != 0)
        return {};
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const bool whole = zip_source_read(memory.get(), bytes.data(), stat.size) == bytes.size();
    zip_source_close(memory.get());
    return whole ? bytes : QByteArray();
}

} // namespace

QByteArray ZipCache::Zip(const QString& folder)
{
    const QDir root(folder);
    const QStringList names = FilesUnder(folder);
    QString listing;
    for (const QString& name : names) {
        const QFileInfo file(root, name);
        listing += name + QString(" %1 %2\n").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }

    // Held while zipping as well, so a second request for the same folder waits and then finds the
    // finished bytes.
    const std::lock_guard lock(_mutex);
    // A new entry has an empty listing, which equals that of a folder without files, so nothing is
    // zipped for it.
    Entry& entry = _entries[folder];
    if (entry.Listing != listing)
        entry = {listing, ZipFiles(root, names)};
    return entry.Bytes;
}

} // namespace Demo
