// Turns the files of lessons and downloaded packs into sprites and sound clips. The loaders start at once on the
// persistent object, like the request waiters.
#pragma once

#include "net/HttpResult.h"
#include "platform/Audio.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"

namespace AssetUtil {

enum class AudioType { MPEG, WAV, OGGVORBIS, MOD, AIFF };

// By the file's extension.
std::optional<AudioType> GetAudioType(const QString& path);

// Without the outermost pixel on each side. None for a missing file, and for one that is no PNG or JPEG picture.
// Throws when the file cannot be read.
SpritePtr LoadSpriteFromFile(const QString& path);
// The whole picture.
Routine LoadSprite(QString path, std::function<void(HttpResult<SpritePtr>)> onDone);
Routine LoadAudioClip(QString path, std::function<void(HttpResult<AudioClipPtr>)> onDone);

class SpriteLoader : public Completion<HttpResult<SpritePtr>>
{
public:
    explicit SpriteLoader(const QString& url);
    SpritePtr Sprite() const { return Result.Data; }
};

class AudioClipLoader : public Completion<HttpResult<AudioClipPtr>>
{
public:
    explicit AudioClipLoader(const QString& url);
    AudioClipPtr AudioClip() const { return Result.Data; }
};

} // namespace AssetUtil
