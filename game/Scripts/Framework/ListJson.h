#pragma once
// The JSON form of the game's list: an array, read into a list of exactly its length.
#include <vector>

#include "Framework/List.h"
#include "Json/JsonValue.h"

namespace engine {

template <class E>
struct JsonValue<game::List<E>> {
    static void Read(const nlohmann::json& value, game::List<E>& out, const JsonPath& path)
    {
        std::vector<E> items;
        JsonValue<std::vector<E>>::Read(value, items, path);
        out = game::List<E>(items);
    }
    static nlohmann::json Write(const game::List<E>& items)
    {
        nlohmann::json array = nlohmann::json::array();
        for (const E& item : items)
            array.push_back(JsonValue<E>::Write(item));
        return array;
    }
};

} // namespace engine
