// Loads of single sounds and sprites by reference, for the parts of a game that fetch their own.
#pragma once

#include "platform/Assets.h"
#include "platform/Picture.h"

// Starts the load, keeps it in `handle`, and hands over the asset, or none when the load fails. An invalid reference
// does nothing at all. No callback comes once the handle is released or `owner` is destroyed.
template <class T>
void LoadInto(SceneObject& owner, const AssetRef& reference, AssetHandle<T>& handle,
    const std::function<void(std::shared_ptr<const T>)>& onLoaded)
{
    if (!Assets::IsValid(reference))
        return;
    handle = Assets::Load<T>(reference);
    if (onLoaded)
        handle.Then(owner.WhileAlive(), onLoaded);
}

struct AudioClipLoader
{
    static constexpr auto Load = LoadInto<AudioClip>;
};

// Keeps a picture showing the referenced sprite while it is active.
class ImageLoader : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, spriteRef)
    // The picture that the loader lies in, unless the layout names another.
    ZOR_FIELD(Picture*, image)

public:
    static constexpr auto LoadSprite = LoadInto<Sprite>;

    void Load();
    void LoadOrUpdateSprite();
    void ReleaseSprite();

protected:
    void OnEnable() override { Load(); }
    void OnDisable() override { ReleaseSprite(); }

private:
    void OnSpriteLoaded(const SpritePtr& sprite);

    QPointer<Picture> _image;
    AssetHandle<Sprite> _spriteHandle;
    AssetRef _currentKey;
};

// A copy that shares nothing with its source. The games' records hold their parts by value, so a plain copy is one.
template <class T>
T DeepClone(const T& obj)
{
    return obj;
}
