#pragma once
// A text-keyed store of values of any type, with its keys in the order of their last save.
// Bounded (Initialize(maxSize)), it evicts the oldest saved entry to make room. A value is
// loaded with the type it was saved with (InvalidCastException otherwise); records are shared.
#include "Framework/InvalidCastException.h"
#include "Framework/InvalidOperationException.h"
#include "Framework/Option.h"

#include <any>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace game {

class MemoryStorage final {
public:
    void Initialize();
    void Initialize(int maxSize);

    // A text literal is stored as std::u16string; anything else as its own type.
    template <class T>
    void Save(const std::u16string& key, T&& value)
    {
        using Stored = std::conditional_t<std::is_convertible_v<std::decay_t<T>, const char16_t*>, std::u16string,
            std::decay_t<T>>;
        SaveAny(key, std::any(Stored(std::forward<T>(value))));
    }

    template <class T>
    Option<T> Load(const std::u16string& key)
    {
        const std::scoped_lock lock(mutex);
        const auto found = hash.find(key);
        if (found == hash.end())
            return None<T>();
        const T* value = std::any_cast<T>(&found->second);
        if (value == nullptr)
            throw InvalidCastException("Specified cast is not valid: " + std::string(found->second.type().name()));
        return Some(*value);
    }

    // Load, then Delete: the key is gone afterwards in every case.
    template <class T>
    Option<T> PopLoad(const std::u16string& key)
    {
        Option<T> value = Load<T>(key);
        Delete(key);
        return value;
    }

    void Delete(const std::u16string& key);
    bool Exists(const std::u16string& key);
    void Clear();
    std::u16string KeysAt(int index);
    int Count() const { return static_cast<int>(hash.size()); }
    std::vector<std::any> Values() const;

private:
    void SaveAny(const std::u16string& key, std::any value);

    std::unordered_map<std::u16string, std::any> hash;
    std::vector<std::u16string> keys; // oldest saved first
    int maxSize = 100;
    bool infinity = true;
    std::recursive_mutex mutex;
};

} // namespace game
