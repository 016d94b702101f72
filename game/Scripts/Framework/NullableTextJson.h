/*
 * Handles null here and hands other values to the std::u16string converter, so null and "" stay
 * distinct through a write and a read.
 */
#pragma once
// The JSON form of a nullable text: null, or a string.
#include "Framework/NullableText.h"
#include "Json/JsonValue.h"

namespace engine {

template <>
struct JsonValue<game::NullableText> {
    static void Read(const nlohmann::json& value, game::NullableText& out, const JsonPath& path)
    {
        if (value.is_null()) {
            out = game::NullableText::Null();
            return;
        }
        std::u16string text;
        JsonValue<std::u16string>::Read(value, text, path);
        // Assigning a std::u16string clears the null flag, even when the text is "".
        out = std::move(text);
    }
    static nlohmann::json Write(const game::NullableText& value)
    {
        return value.IsNull() ? nlohmann::json(nullptr) : JsonValue<std::u16string>::Write(value.Value());
    }
};

} // namespace engine
