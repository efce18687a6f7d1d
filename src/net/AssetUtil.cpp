/*
 * Loads pictures and sound clips from local files, either directly or in routines that hand over
 * an HttpResult. Failures become results with a message and code 0, successes carry 200, so
 * callers treat a file like a download. The two loader classes start such a routine and are
 * awaited for its Result.
 */
#include "net/AssetUtil.h"

#include "core/FileUtil.h"
#include "platform/Background.h"
#include "platform/Scenes.h"

#include <QFileInfo>

namespace AssetUtil {
namespace {

template <class Asset>
HttpResult<Asset> LoadOutcome(const Asset& asset, const QString& failure)
{
    constexpr int StatusOk = 200;
    if (!asset)
        return {{true, failure, 0}, nullptr};
    return {{false, "", StatusOk}, asset};
}

} // namespace

std::optional<AudioType> GetAudioType(const QString& path)
{
    static const QHash<QString, std::optional<AudioType>> types{{"mp3", AudioType::MPEG}, {"wav", AudioType::WAV},
        {"ogg", AudioType::OGGVORBIS}, {"mod", AudioType::MOD}, {"aiff", AudioType::AIFF}, {"aif", AudioType::AIFF}};
    // The suffix is lowered first, so "Song.MP3" is found as "mp3". An unknown one gives the
    // hash's default value, an empty optional.
    return types.value(QFileInfo(path).suffix().toLower());
}

SpritePtr LoadSpriteFromFile(const QString& path)
{
    // Checked before readability, so that a missing file gives null and does not throw.
    if (!FileUtil::FileExists(path))
        return nullptr;
    if (!QFileInfo(path).isReadable())
        throw std::runtime_error(QString("Cannot read '%1'").arg(path).toStdString());
    return Sprite::FromFile(path, 1);
}

Routine LoadSprite(QString path, std::function<void(HttpResult<SpritePtr>)> onDone)
{
    Completion<SpritePtr> load;
    Background::Compute<SpritePtr>([path] { return Sprite::FromFile(path); }, load.Callback());
    co_await load;
    if (onDone)
        onDone(LoadOutcome(load.Result, QString("'%1' is missing, or is no PNG or JPEG picture.").arg(path)));
}

Routine LoadAudioClip(QString path, std::function<void(HttpResult<AudioClipPtr>)> onDone)
{
    Completion<HttpResult<AudioClipPtr>> load;
    const auto finish = [done = load.Callback()](
                            const AudioClipPtr& clip, const QString& failure) { done(LoadOutcome(clip, failure)); };
    // Asks whether there is a type at all: MPEG passes although its enum value is 0. An
    // unsupported file finishes before the wait below, through the same callback.
    if (GetAudioType(path))
        AudioClip::Load(path, finish);
    else
        finish(nullptr, "Unsupported audio format.");
    co_await load;
    if (onDone)
        onDone(load.Result);
}

SpriteLoader::SpriteLoader(const QString& url)
{
    Scenes::Persistent().StartRoutine(LoadSprite(url, Callback()));
}

AudioClipLoader::AudioClipLoader(const QString& url)
{
    Scenes::Persistent().StartRoutine(LoadAudioClip(url, Callback()));
}

} // namespace AssetUtil
