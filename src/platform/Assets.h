// The asset loader. A reference is a catalogue key: "sounds/tap" for media, "layouts/" + the file's name for a layout
// (layouts are code, and never come from the network).
//
//     _click = Assets::Load<AudioClip>(clickSoundRef);       // keeps the clip until the handle goes
//     co_await _click;                                       // or: _click.Then(*this, [](AudioClipPtr clip) {...});
//     AudioManager::Instance->PlayEffectSound(_click.Result());
#pragma once

#include "platform/Audio.h"
#include "platform/Scope.h"
#include "platform/Sprite.h"
#include "platform/VideoPlayer.h"

#include <QStringList>

using AssetRef = QString;

// A layout template.
struct Layout
{
    QQmlComponent* component;
};
using LayoutPtr = std::shared_ptr<const Layout>;

// The state of one load.
struct AssetLoad
{
    void Finish(std::shared_ptr<const void> result);

    std::shared_ptr<const void> asset;
    std::vector<std::function<void()>> onDone;
    qint64 downloadSize = 0;
    double progress = 0;
    bool done = false;
};

// Holds a load and its asset, and releases them when it goes. No load completes before the call that starts it returns.
template <class T>
class AssetHandle
{
public:
    using Asset = std::shared_ptr<const T>;

    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<AssetLoad> load)
        : _load(std::move(load))
    {
    }

    bool IsValid() const { return _load != nullptr; }
    bool IsDone() const { return !_load || _load->done; }
    bool Succeeded() const { return Result() != nullptr; }
    // None until the load has succeeded.
    Asset Result() const { return _load ? std::static_pointer_cast<const T>(_load->asset) : nullptr; }
    double PercentComplete() const { return IsDone() ? 1 : _load->progress; }
    qint64 DownloadSize() const { return _load ? _load->downloadSize : 0; }
    void Release() { _load.reset(); }

    // Calls back with the asset, or none on failure; not at all once `owner` has stopped or the load is released.
    void Then(Scope& owner, std::function<void(Asset)> onLoaded) const
    {
        if (!_load)
            return;
        const auto report = owner.Owned([load = std::weak_ptr(_load), onLoaded = std::move(onLoaded)] {
            if (!load.expired())
                onLoaded(AssetHandle(load.lock()).Result());
        });
        if (_load->done)
            Clock::At(Clock::Now(), report);
        else
            _load->onDone.emplace_back(report);
    }

    bool await_ready() const { return IsDone(); }
    void await_suspend(Routine::Handle routine) const
    {
        _load->onDone.emplace_back([job = routine.promise().Owner().weak_from_this()] {
            if (!job.expired())
                job.lock()->WakeAt(Clock::Now());
        });
    }
    void await_resume() const { }

private:
    std::shared_ptr<AssetLoad> _load;
};

namespace Assets {

// The address of the remote catalogue, or empty for the shipped one alone. Takes effect at the next use.
void Configure(const QString& catalogueUrl);
// False when the shipped catalogue cannot be read. The first load does this by itself.
bool Initialize();
Routine CheckForCatalogueUpdates();

// False for an empty reference and for one that names nothing.
bool IsValid(const AssetRef& reference);
// T is Sprite, AudioClip, VideoClip or Layout. An invalid reference gives a load that fails.
template <class T>
AssetHandle<T> Load(const AssetRef& reference);
// Loads a layout after fetching whatever the last update check found, reporting that download's size and progress.
AssetHandle<Layout> LoadWithUpdates(const AssetRef& reference);
// The keys of everything stored under a key: itself, and "<key>/...", in order.
QStringList KeysUnder(const QString& key);
// Loads them all. Fails when there is none, or when one fails.
template <class T>
AssetHandle<std::vector<std::shared_ptr<const T>>> LoadAll(const QString& key);

// For what cannot wait: a scene, and a picture that a layout names. None for an invalid reference.
QQmlComponent* LayoutNow(const AssetRef& reference);
SpritePtr SpriteNow(const AssetRef& reference);

// True while a layout is being compiled in the background.
bool IsBusy();
void Shutdown();

} // namespace Assets

template <class T = SceneObject>
T* Instantiate(const LayoutPtr& layout, QQuickItem* parent)
{
    return layout ? Instantiate<T>(layout->component, parent) : nullptr;
}
