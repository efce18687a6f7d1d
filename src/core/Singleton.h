// Makes the first live object of a class reachable as T::Instance. A second one stays, unregistered.
//     class AudioManager : public SceneObject, public Singleton<AudioManager>
#pragma once

template <class T>
class Singleton
{
public:
    static inline T* Instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The cast only works out an address, but the sanitizer would object that the T is not yet complete.
    __attribute__((no_sanitize("vptr"))) Singleton()
        : _registered(!Instance)
    {
        if (_registered)
            Instance = static_cast<T*>(this);
    }

    ~Singleton()
    {
        if (_registered)
            Instance = nullptr;
    }

private:
    bool _registered;
};
