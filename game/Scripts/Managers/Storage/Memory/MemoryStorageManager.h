#pragma once
// A memory store as a singleton component: the application-lifetime and scene-lifetime managers are
// this over their singleton base.
#include "Framework/Storage/Memory/MemoryStorage.h"
#include "Managers/Storage/IKey.h"

#include <utility>

namespace game {

template <class SingletonBase>
class MemoryStorageManager : public SingletonBase {
public:
    MemoryStorageManager() { storage.Initialize(); }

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
        SingletonBase::OnDestroy();
    }

private:
    MemoryStorage storage;
};

} // namespace game
