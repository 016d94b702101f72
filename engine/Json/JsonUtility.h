#pragma once
// The field-by-name JSON mapper: a key that is absent keeps the field's default, an unknown key is
// ignored, a value of the wrong type (or malformed JSON) throws JsonError naming the source and field.
#include "Resources/TextAsset.h"
#include "Json/JsonValue.h"

#include <string>
#include <string_view>

namespace engine {

class JsonUtility final {
public:
    template <class T>
    static T FromJson(std::string_view json, std::string_view source = {})
    {
        T value {};
        FromJsonOverwrite(json, value, source);
        return value;
    }

    template <class T>
    static T FromJson(const TextAsset& asset)
    {
        return FromJson<T>(asset.text(), asset.path());
    }

    template <class T>
    static void FromJsonOverwrite(std::string_view json, T& target, std::string_view source = {})
    {
        const nlohmann::json document = Parse(json, source);
        try {
            JsonValue<T>::Read(document, target, JsonPath());
        } catch (const JsonError& error) {
            throw JsonError(Prefix(source) + error.what());
        }
    }

    template <class T>
    static std::string ToJson(const T& value, bool pretty = false)
    {
        return JsonValue<T>::Write(value).dump(pretty ? 4 : -1);
    }

private:
    static nlohmann::json Parse(std::string_view json, std::string_view source);
    static std::string Prefix(std::string_view source);
};

} // namespace engine
