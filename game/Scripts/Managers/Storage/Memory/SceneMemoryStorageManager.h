#pragma once
// The memory store of one scene: the cache of the save-file records loaded in it.
#include "Framework/SceneCustomBehaviour.h"
#include "Framework/Storage/Memory/MemoryStorage.h"
#include "Managers/Storage/IKey.h"

namespace game {

class SceneMemoryStorageManager final : public SceneCustomBehaviour<SceneMemoryStorageManager> {
public:
    SceneMemoryStorageManager() { storage.Initialize(); }

    template <class T>
    void Save(const IKey& key, T&& value)
    {
        storage.Save(key.Hash(), std::forward<T>(value));
    }
    template <class T>
    Option<T> Load(const IKey& key)
    {
        return storage.Load<T>(key.Hash());
    }
    // The entry is gone afterwards in every case.
    template <class T>
    Option<T> PopLoad(const IKey& key)
    {
        return storage.PopLoad<T>(key.Hash());
    }
    void Delete(const IKey& key) { storage.Delete(key.Hash()); }
    bool Exists(const IKey& key) { return storage.Exists(key.Hash()); }
    void Clear() { storage.Clear(); }

protected:
    void OnDestroy() override
    {
        storage.Clear();
        SceneCustomBehaviour::OnDestroy();
    }

private:
    MemoryStorage storage;
};

} // namespace game
