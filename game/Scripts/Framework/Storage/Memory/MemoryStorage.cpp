#include "Framework/Storage/Memory/MemoryStorage.h"

#include <algorithm>

namespace game {

void MemoryStorage::Initialize()
{
    const std::scoped_lock lock(mutex);
    hash.clear();
    keys.clear();
    infinity = true;
}

void MemoryStorage::Initialize(int size)
{
    const std::scoped_lock lock(mutex);
    hash.clear();
    keys.clear();
    infinity = false;
    maxSize = size;
}

void MemoryStorage::SaveAny(const std::u16string& key, std::any value)
{
    const std::scoped_lock lock(mutex);
    if (const auto found = hash.find(key); found != hash.end()) {
        found->second = std::move(value);
        keys.erase(std::find(keys.begin(), keys.end(), key));
        keys.push_back(key);
        return;
    }
    if (!infinity && Count() >= maxSize && !keys.empty()) {
        hash.erase(keys.front());
        keys.erase(keys.begin());
    }
    keys.push_back(key);
    hash.emplace(key, std::move(value));
}

void MemoryStorage::Delete(const std::u16string& key)
{
    const std::scoped_lock lock(mutex);
    if (hash.erase(key) > 0)
        keys.erase(std::find(keys.begin(), keys.end(), key));
}

bool MemoryStorage::Exists(const std::u16string& key)
{
    const std::scoped_lock lock(mutex);
    return hash.contains(key);
}

void MemoryStorage::Clear()
{
    const std::scoped_lock lock(mutex);
    hash.clear();
    keys.clear();
}

std::u16string MemoryStorage::KeysAt(int index)
{
    const std::scoped_lock lock(mutex);
    if (index < 0 || index >= static_cast<int>(keys.size()))
        throw InvalidOperationException("out of index");
    return keys[static_cast<std::size_t>(index)];
}

std::vector<std::any> MemoryStorage::Values() const
{
    std::vector<std::any> values;
    values.reserve(hash.size());
    for (const auto& entry : hash)
        values.push_back(entry.second);
    return values;
}

} // namespace game
