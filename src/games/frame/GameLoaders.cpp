/*
 * Loads the referenced sprite into a picture on enabling and lets it go on disabling. The key
 * remembers which reference was last asked for, so a repeated call starts no second load;
 * releasing clears it, so the next enabling loads afresh.
 */
#include "games/frame/GameLoaders.h"

#include "ui/controls/Button.h"

void ImageLoader::Load()
{
    if (!_image)
        _image = image ? image : qobject_cast<Picture*>(parentItem());
    LoadOrUpdateSprite();
}

void ImageLoader::LoadOrUpdateSprite()
{
    if (!Assets::IsValid(spriteRef)) {
        ReleaseSprite();
        if (_image)
            _image->SetSprite(nullptr);
    } else if (_currentKey != spriteRef) {
        // Set before the load ends, so a failed reference is not tried again until it is released
        // or changed.
        _currentKey = spriteRef;
        LoadSprite(*this, spriteRef, _spriteHandle, [this](const SpritePtr& sprite) { OnSpriteLoaded(sprite); });
    }
}

void ImageLoader::OnSpriteLoaded(const SpritePtr& sprite)
{
    if (!sprite) {
        Log::Error(QString("Không thể tải sprite từ địa chỉ: %1").arg(_currentKey));
    } else if (_image) {
        _image->SetSprite(sprite);
        if (auto* button = qobject_cast<UIAlphaButton*>(_image->parentItem()))
            button->ApplyAlpha();
    }
}

void ImageLoader::ReleaseSprite()
{
    _spriteHandle.Release();
    _currentKey.clear();
}
