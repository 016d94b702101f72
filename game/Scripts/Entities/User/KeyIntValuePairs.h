#pragma once
// Named integers kept as two lists, position for position: the i-th key owns the i-th value, a key
// occurs once and new keys go to the end. Used by the player record and the sub-game totals.
#include <cstdint>
#include <string>

#include "Framework/Dictionary.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Log/Debug.h"
#include "Text/Utf.h"

namespace game {

class KeyIntValuePairs final {
public:
    // Present key: its value is replaced (zeros fill a value list that is too short); else appended.
    static void Set(List<NullableText>& keys, List<std::int32_t>& values, const std::u16string& key, std::int32_t value)
    {
        const int index = keys.IndexOf(key);
        if (index < 0) {
            keys.Add(key);
            values.Add(value);
            return;
        }
        while (values.Count() <= index)
            values.Add(0);
        values.Set(index, value);
    }

    // defaultValue when the key is absent or has no value at its position.
    static std::int32_t Get(const List<NullableText>& keys, const List<std::int32_t>& values, const std::u16string& key,
        std::int32_t defaultValue)
    {
        const int index = keys.IndexOf(key);
        return index < 0 || index >= values.Count() ? defaultValue : values[index];
    }

    // Empties both lists, then appends every pair of the dictionary (none when null) in its enumeration
    // order; logs the number of pairs and each pair under the name of the converting step.
    static void CopyFrom(const Dictionary<std::int32_t>* source, List<NullableText>& keys, List<std::int32_t>& values,
        const std::string& step)
    {
        keys.Clear();
        values.Clear();
        if (!source)
            return;
        engine::Debug::Log("@@@ " + step + " pairs:" + std::to_string(source->Count()));
        source->ForEach([&](const std::u16string& key, std::int32_t value) {
            engine::Debug::Log("@@@ " + step + " " + engine::ToUtf8(key) + ":" + std::to_string(value));
            keys.Add(key);
            values.Add(value);
        });
    }

    static bool Contains(const List<NullableText>& keys, const std::u16string& key) { return keys.IndexOf(key) >= 0; }
};

} // namespace game
