/*
 * Resolves media keys to file paths, from the list shipped with the app overlaid by a verified
 * remote one. Open has to run first, since the other steps measure everything against the shipped
 * list it loads. An update then takes two steps: CheckForUpdates leaves a filtered list in
 * _pending, and DownloadPending consumes it, fetches what is absent and switches over through Use.
 * Cached files are named by their hash, so two versions of one medium can lie side by side until
 * an Open with a remote address removes the unused one.
 */
#include "platform/Catalogue.h"

#include "platform/Background.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Stores.h"
#include "platform/Transfer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>

namespace {

constexpr double CatalogueTimeout = 10;
constexpr auto CatalogueName = "catalogue.json";

QString ShippedFolder()
{
    return Device::Current().StreamingAssetsPath() + "/media/";
}

// An unreadable file gives the same empty bytes as an empty one, so callers judge by the parse
// alone.
QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString MediaKind(const QString& file)
{
    static const QHash<QString, QString> kinds{{"svg", "picture"}, {"png", "picture"}, {"jpg", "picture"},
        {"ogg", "sound"}, {"wav", "sound"}, {"mp3", "sound"}, {"mp4", "video"}};
    return kinds.value(QFileInfo(file).suffix());
}

// The size is compared before the hash, so a truncated file is refused without being read. toHex
// gives lower case, which is why ParseRemote lowers the listed hashes.
bool IsIntact(const QString& path, const CatalogueEntry& entry)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && file.size() == entry.size && hash.addData(&file)
        && hash.result().toHex() == entry.sha256;
}

} // namespace

bool Catalogue::Open(const QString& remoteUrl)
{
    *this = {};
    _remoteUrl = remoteUrl;
    const auto shipped = Json::Parse<Entries>(ContentOf(ShippedFolder() + CatalogueName));
    if (!shipped)
        return false;
    // If a key is listed twice, the later entry wins.
    for (const CatalogueEntry& entry : *shipped)
        _shipped.insert(entry.key, entry);
    if (remoteUrl.isEmpty())
        return true;

    // ParseRemote filters against _shipped, so this has to follow the loop above.
    const auto kept = ParseRemote(ContentOf(CacheFolder() + CatalogueName));
    // All or nothing: one absent file drops the whole kept list, so a half-present update is never
    // used. Only sizes are compared here; the hash was checked before the file got its name.
    if (kept && std::ranges::all_of(*kept, [this](const auto& entry) { return IsOnDevice(entry); }))
        Use(*kept);
    // Has to follow Use, because the files named in _replaced are the ones spared.
    RemoveUnusedFiles();
    return true;
}

QString Catalogue::PathOf(const QString& key) const
{
    const auto shipped = _shipped.constFind(key);
    return shipped == _shipped.cend() ? QString() : _replaced.value(key, ShippedFolder() + shipped->file);
}

// The slash is part of the test: "a/b" takes in "a/b" and "a/b/c" but not "a/bc". Sorting is
// needed because a QHash has no dependable order.
QStringList Catalogue::KeysUnder(const QString& prefix) const
{
    QStringList keys = _shipped.keys();
    keys.removeIf([&](const QString& key) { return key != prefix && !key.startsWith(prefix + '/'); });
    keys.sort();
    return keys;
}

Routine Catalogue::CheckForUpdates()
{
    // Dropped before the request, so a failed check leaves no earlier update to download.
    _pending.reset();
    if (_remoteUrl.isEmpty())
        co_return;
    Transfer list({.url = _remoteUrl, .timeout = CatalogueTimeout});
    co_await list;
    _pending = ParseRemote(list.Body);
    if (!_pending)
        Log::Warning("The remote catalogue is " + (list.Failed ? "unreachable: " + list.ErrorText : "invalid."));
}

qint64 Catalogue::PendingSize() const
{
    qint64 size = 0;
    for (const CatalogueEntry& entry : _pending.value_or(Entries()))
        size += IsOnDevice(entry) ? 0 : entry.size;
    return size;
}

Routine Catalogue::DownloadPending(std::function<void(double)> onProgress)
{
    if (!_pending)
        co_return;
    // Measured before the next line empties _pending, which PendingSize reads.
    const auto total = double(std::max<qint64>(PendingSize(), 1));
    // The coroutine keeps its own list, so a new check during the download cannot change it. After
    // a failure, the update has to be found again by CheckForUpdates.
    const Entries entries = *std::exchange(_pending, std::nullopt);
    qint64 done = 0;
    for (const CatalogueEntry& entry : entries) {
        if (IsOnDevice(entry))
            continue;
        // Only a verified file gets its name in the cache.
        const QString unverified = CachePath(entry) + ".unverified";
        // `done` covers the files before this one: with 300 of 1000 bytes done and 200 received,
        // progress is 0.5. The cap holds when more arrives than the list announced.
        Transfer download({.url = QUrl(_remoteUrl).resolved(QUrl(entry.file)).toString(QUrl::FullyEncoded),
            .filePath = unverified,
            .onProgress
            = [&](qint64 received, qint64) { onProgress(std::min(double(done + received) / total, 1.0)); }});
        co_await download;
        Completion<bool> intact;
        Background::Compute<bool>([unverified, entry] { return IsIntact(unverified, entry); }, intact.Callback());
        co_await intact;
        // QFile::rename does not overwrite, so a file of the wrong size under this name has to go
        // first.
        QFile::remove(CachePath(entry));
        if (!intact.Result || !QFile::rename(unverified, CachePath(entry))) {
            QFile::remove(unverified);
            Log::Warning(
                QString("The catalogue's file '%1' is missing or damaged; the update is left out.").arg(entry.file));
            co_return;
        }
        done += entry.size;
    }
    // The list is saved only after its files are in place, and used only once saved, so this run
    // and the next agree on it.
    QDir().mkpath(CacheFolder());
    if (WriteFileAtomically(CacheFolder() + CatalogueName, Json::Write(entries).toUtf8()))
        Use(entries);
}

QString Catalogue::CacheFolder()
{
    return Device::PersistentDataPath() + "/catalogue/";
}

// Named by the hash, so nothing that the server says becomes a path.
QString Catalogue::CachePath(const CatalogueEntry& entry)
{
    return CacheFolder() + entry.sha256 + '.' + QFileInfo(entry.file).suffix();
}

// One malformed entry rejects the whole list, while an entry that merely does not fit the shipped
// media is dropped alone.
std::optional<Catalogue::Entries> Catalogue::ParseRemote(const QByteArray& text) const
{
    // \z, unlike $, does not let a trailing line break through. The hash becomes a file name, so
    // it must be exactly 64 hex digits.
    static const QRegularExpression hash("\\A[0-9a-f]{64}\\z");
    auto entries = Json::Parse<Entries>(text);
    if (!entries)
        return {};
    for (CatalogueEntry& entry : *entries) {
        entry.sha256 = entry.sha256.toLower();
        if (entry.key.isEmpty() || entry.size <= 0 || !hash.match(entry.sha256).hasMatch())
            return {};
    }
    // Only media that the app ships can be replaced, and only by media of the same kind. That leaves out layouts.
    std::erase_if(*entries, [this](const CatalogueEntry& entry) {
        return !_shipped.contains(entry.key) || MediaKind(entry.file) != MediaKind(_shipped[entry.key].file);
    });
    return entries;
}

// An unknown key gives a default entry with an empty hash, which equals no hash that passed
// ParseRemote.
bool Catalogue::IsShipped(const CatalogueEntry& entry) const
{
    return _shipped.value(entry.key).sha256 == entry.sha256;
}

// A missing file has size 0, and ParseRemote admits only sizes above 0, so it cannot pass as
// present.
bool Catalogue::IsOnDevice(const CatalogueEntry& entry) const
{
    return IsShipped(entry) || QFileInfo(CachePath(entry)).size() == entry.size;
}

void Catalogue::Use(const Entries& remote)
{
    _replaced.clear();
    for (const CatalogueEntry& entry : remote) {
        if (!IsShipped(entry))
            _replaced.insert(entry.key, CachePath(entry));
    }
}

// Leftover ".unverified" files are in no list, so they go too.
void Catalogue::RemoveUnusedFiles() const
{
    const QStringList used = _replaced.values();
    for (const QString& name : QDir(CacheFolder()).entryList(QDir::Files)) {
        if (name != CatalogueName && !used.contains(CacheFolder() + name))
            QFile::remove(CacheFolder() + name);
    }
}
