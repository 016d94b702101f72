#pragma once
// Loads engine resources by path (without extension) synchronously and without caching of its own:
// sprites and sound clips from their files under Resources/, else from the game's drawn or
// synthesised stand-ins; none when neither serves the path.
#include "Audio/AudioClip.h"
#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/Storage/Memory/MemoryStorage.h"
#include "Resources/Resources.h"
#include "Routines/Routine.h"
#include "Routines/Wait.h"
#include "Sprites/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace game {

class ResourcesManager : public ApplicationCustomBehaviour<ResourcesManager> {
public:
    template <class T>
    std::shared_ptr<T> Load(const std::string& path)
    {
        if constexpr (std::is_same_v<T, engine::Sprite>)
            return LoadSprite(path);
        else if constexpr (std::is_same_v<T, engine::AudioClip>)
            return LoadClip(path);
        else
            return engine::Resources::Load<T>(path);
    }

    // Hands the resource to the callback a frame later; InvalidOperationException when none exists.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> callback)
    {
        StartRoutine(LoadAsyncRoutine<T>(path, std::move(callback)));
    }

    // The cached load of the sound and background caches: the entry under cacheKey, else the resource
    // at path, stored under cacheKey when found (nothing is stored for a miss, so it is tried again).
    template <class T>
    static std::shared_ptr<T> LoadCached(MemoryStorage& cache, const std::u16string& cacheKey, const std::string& path)
    {
        if (Option<std::shared_ptr<T>> cached = cache.Load<std::shared_ptr<T>>(cacheKey); cached.IsDefined())
            return cached.Get();
        std::shared_ptr<T> loaded = Instance().Load<T>(path);
        if (loaded)
            cache.Save(cacheKey, loaded);
        return loaded;
    }

private:
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<engine::AudioClip> LoadClip(const std::string& path);

    template <class T>
    engine::Routine LoadAsyncRoutine(std::string path, std::function<void(std::shared_ptr<T>)> callback);
};

template <class T>
engine::Routine ResourcesManager::LoadAsyncRoutine(std::string path, std::function<void(std::shared_ptr<T>)> callback)
{
    GameLog::Log(u"Loading progress:0");
    co_await engine::Wait::NextFrame();
    std::shared_ptr<T> resource = Load<T>(path);
    if (!resource)
        throw InvalidOperationException("not found resource: " + path);
    callback(resource);
}

} // namespace game
