/*
 * Parses JSON text and turns the library's parse errors into JsonError, prefixed with the source
 * name when one is given, otherwise unprefixed.
 */
#include "Json/JsonUtility.h"

namespace engine {

nlohmann::json JsonUtility::Parse(std::string_view json, std::string_view source)
{
    try {
        return nlohmann::json::parse(json);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(Prefix(source) + "malformed JSON: " + error.what());
    }
}

std::string JsonUtility::Prefix(std::string_view source)
{
    return source.empty() ? std::string() : std::string(source) + ": ";
}

} // namespace engine
