/*
 * Turns asset references into loaded objects and shares them through one global library. Load
 * makes an AssetLoad, the Begin overload for the type finds or produces the asset, and FinishSoon
 * completes the load in a later turn, where AssetLoad::Finish queues the waiting callbacks. Most
 * steps hold the load weakly, so releasing the handle lets its result be dropped. LoadAll and
 * LoadWithUpdates reach the same path from coroutines, and the catalogue opens on first use.
 */
#include "platform/Assets.h"

#include "platform/Catalogue.h"
#include "platform/Scenes.h"
#include "platform/Stage.h"

#include <QDirIterator>
#include <QQmlEngine>

namespace {

using LoadPtr = std::shared_ptr<AssetLoad>;

struct AssetLibrary
{
    QString catalogueUrl;
    Catalogue catalogue;
    bool opened = false;
    // Keyed by file path and held until Shutdown.
    QHash<QString, SpritePtr> sprites;
    // Held weakly: a clip's samples go with its last user, and a later load decodes the file
    // again.
    QHash<QString, std::weak_ptr<const AudioClip>> clips;
    // The loads waiting for a path. An entry exists only while that path is being decoded.
    QHash<QString, std::vector<std::weak_ptr<AssetLoad>>> clipsLoading;
    // Raw pointers, since the engine is each component's parent and deletes it.
    QHash<QString, QQmlComponent*> layouts;
} library;

Catalogue& TheCatalogue()
{
    Assets::Initialize();
    return library.catalogue;
}

const QMap<QString, QUrl>& LayoutUrls()
{
    static const QMap<QString, QUrl> urls = [] {
        QMap<QString, QUrl> found;
        for (QDirIterator file(":/Zor", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
            const QString path = file.next();
            // ":/Zor/menu/Shop.qml" becomes the key "layouts/Shop" with the URL
            // "qrc:/Zor/menu/Shop.qml". Folders are not part of the key, so of two files with one
            // base name the later found replaces the other.
            found.insert("layouts/" + file.fileInfo().baseName(), QUrl("qrc" + path));
        }
        return found;
    }();
    return urls;
}

// Keeps the asset alive until its turn but not the load. A null load is accepted and does nothing,
// which callers passing on a lock() result rely on.
void FinishSoon(const LoadPtr& load, std::shared_ptr<const void> asset)
{
    Clock::At(Clock::Now(), [load = std::weak_ptr(load), asset = std::move(asset)] {
        if (const LoadPtr wanted = load.lock())
            wanted->Finish(asset);
    });
}

QQmlComponent* CompileLayout(const AssetRef& reference, QQmlComponent::CompilationMode mode)
{
    if (!LayoutUrls().contains(reference))
        return nullptr;
    QQmlComponent*& layout = library.layouts[reference];
    QQmlEngine& engine = Stage::Instance().Engine();
    // A caller that cannot wait replaces a component still compiling in the background. The old
    // one stays alive under the engine, because a Begin may still be waiting for its
    // statusChanged.
    if (!layout || (layout->isLoading() && mode == QQmlComponent::PreferSynchronous))
        layout = new QQmlComponent(&engine, LayoutUrls()[reference], mode, &engine);
    return layout;
}

bool IsUsable(const QQmlComponent* layout)
{
    if (layout && layout->isError())
        qWarning().noquote() << layout->errorString();
    return layout && layout->isReady();
}

// The last parameter is a null pointer that only selects the overload. The sprite is read during
// this call; just the report is put off.
void Begin(const LoadPtr& load, const AssetRef& reference, const Sprite*)
{
    FinishSoon(load, Assets::SpriteNow(reference));
}

void Begin(const LoadPtr& load, const AssetRef& reference, const VideoClip*)
{
    const QString path = TheCatalogue().PathOf(reference);
    FinishSoon(load, QFile::exists(path) ? std::make_shared<VideoClip>(VideoClip{path}) : nullptr);
}

void Begin(const LoadPtr& load, const AssetRef& reference, const AudioClip*)
{
    const QString path = TheCatalogue().PathOf(reference);
    const AudioClipPtr held = library.clips.value(path).lock();
    // An empty path leaves `held` null, so the load fails without a decoding.
    if (held || path.isEmpty()) {
        FinishSoon(load, held);
        return;
    }
    auto& waiting = library.clipsLoading[path];
    waiting.push_back(load);
    // The first load for a path starts the decoding and later ones join its list, so a file is not
    // decoded twice at once.
    if (waiting.size() > 1)
        return;
    AudioClip::Load(path, [path](const AudioClipPtr& clip, const QString&) {
        library.clips.insert(path, clip);
        // Taking the list out lets the next request start afresh. After a failure the stored
        // pointer is empty, so that request tries the file again.
        for (const auto& waiter : library.clipsLoading.take(path))
            FinishSoon(waiter.lock(), clip);
    });
}

void Begin(const LoadPtr& load, const AssetRef& reference, const Layout*)
{
    QQmlComponent* layout = CompileLayout(reference, QQmlComponent::Asynchronous);
    const auto finish = [load = std::weak_ptr(load), layout] {
        FinishSoon(load.lock(), IsUsable(layout) ? std::make_shared<Layout>(Layout{layout}) : nullptr);
    };
    // A component that is ready, failed or null will send no further signal, so it is reported
    // straight away.
    if (layout && layout->isLoading())
        QObject::connect(layout, &QQmlComponent::statusChanged, layout, finish, Qt::SingleShotConnection);
    else
        finish();
}

// The parameters are copies because they must outlast the suspension. The routine holds the load
// strongly, so the download goes on even if the handle is released.
Routine UpdateThenLoad(LoadPtr load, AssetRef reference)
{
    const std::function<void(double)> onProgress = [load](double progress) { load->progress = progress; };
    co_await TheCatalogue().DownloadPending(onProgress);
    Begin(load, reference, static_cast<const Layout*>(nullptr));
}

template <class T>
Routine LoadEach(LoadPtr load, QStringList keys)
{
    auto assets = std::make_shared<std::vector<std::shared_ptr<const T>>>();
    for (const QString& key : keys) {
        const AssetHandle<T> one = Assets::Load<T>(key);
        co_await one;
        assets->push_back(one.Result());
        // Keys load one after another: with four keys, progress reads 0.25 after the first. A
        // failed key does not stop the rest, but fails the whole at the end.
        load->progress = double(assets->size()) / double(keys.size());
    }
    const bool complete = !assets->empty() && std::ranges::all_of(*assets, [](auto& asset) { return bool(asset); });
    FinishSoon(load, complete ? assets : nullptr);
}

} // namespace

// The asset and flag are set before the list is emptied, so whoever asks from then on finds a
// finished load instead of joining a list that nobody will call.
void AssetLoad::Finish(std::shared_ptr<const void> result)
{
    asset = std::move(result);
    done = true;
    // Each in a turn of its own, so that one callback can still release the load for those after it.
    for (auto& report : std::exchange(onDone, {}))
        Clock::At(Clock::Now(), std::move(report));
}

namespace Assets {

void Configure(const QString& catalogueUrl)
{
    library.catalogueUrl = catalogueUrl;
    library.opened = false;
}

bool Initialize()
{
    // A failed opening is tried again at each call until one succeeds.
    if (!library.opened)
        library.opened = library.catalogue.Open(library.catalogueUrl);
    return library.opened;
}

Routine CheckForCatalogueUpdates()
{
    return TheCatalogue().CheckForUpdates();
}

bool IsValid(const AssetRef& reference)
{
    return LayoutUrls().contains(reference) || !TheCatalogue().PathOf(reference).isEmpty();
}

template <class T>
AssetHandle<T> Load(const AssetRef& reference)
{
    const auto load = std::make_shared<AssetLoad>();
    Begin(load, reference, static_cast<const T*>(nullptr));
    return AssetHandle<T>(load);
}

AssetHandle<Layout> LoadWithUpdates(const AssetRef& reference)
{
    const auto load = std::make_shared<AssetLoad>();
    // Read before the routine starts, while the download is still pending.
    load->downloadSize = TheCatalogue().PendingSize();
    Scenes::Persistent().StartRoutine(UpdateThenLoad(load, reference));
    return AssetHandle<Layout>(load);
}

QStringList KeysUnder(const QString& key)
{
    QStringList keys = LayoutUrls().keys();
    // The slash keeps whole names apart: "layouts/Shop" does not match "layouts/ShopItem".
    keys.removeIf([&](const QString& layout) { return layout != key && !layout.startsWith(key + '/'); });
    return keys + TheCatalogue().KeysUnder(key);
}

template <class T>
AssetHandle<std::vector<std::shared_ptr<const T>>> LoadAll(const QString& key)
{
    const auto load = std::make_shared<AssetLoad>();
    Scenes::Persistent().StartRoutine(LoadEach<T>(load, KeysUnder(key)));
    return AssetHandle<std::vector<std::shared_ptr<const T>>>(load);
}

// The template bodies are in this file, so other files can link only against the types listed
// here. A new type needs a Begin overload and a line below.
template AssetHandle<Sprite> Load(const AssetRef&);
template AssetHandle<AudioClip> Load(const AssetRef&);
template AssetHandle<VideoClip> Load(const AssetRef&);
template AssetHandle<Layout> Load(const AssetRef&);
template AssetHandle<std::vector<SpritePtr>> LoadAll<Sprite>(const QString&);
template AssetHandle<std::vector<AudioClipPtr>> LoadAll<AudioClip>(const QString&);
template AssetHandle<std::vector<LayoutPtr>> LoadAll<Layout>(const QString&);

QQmlComponent* LayoutNow(const AssetRef& reference)
{
    QQmlComponent* layout = CompileLayout(reference, QQmlComponent::PreferSynchronous);
    return IsUsable(layout) ? layout : nullptr;
}

SpritePtr SpriteNow(const AssetRef& reference)
{
    const QString path = TheCatalogue().PathOf(reference);
    if (path.isEmpty())
        return nullptr;
    // A sprite that could not be read leaves a null entry, so the next call tries again.
    SpritePtr& sprite = library.sprites[path];
    if (!sprite)
        sprite = Sprite::FromCatalogueFile(path);
    return sprite;
}

bool IsBusy()
{
    return std::ranges::any_of(library.layouts, &QQmlComponent::isLoading);
}

void Shutdown()
{
    // Sprites in use elsewhere survive this. The catalogue address is cleared too.
    library = {};
}

} // namespace Assets
