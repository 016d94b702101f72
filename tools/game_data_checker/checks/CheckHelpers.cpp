/*
 * Turns loosely typed JSON into values the checks can use. The readers that take a context report
 * a fault before returning nothing, so their callers can simply skip; the others stay silent and
 * leave the report to the caller.
 */
#include "CheckHelpers.h"

#include <algorithm>
#include <map>

namespace tools::checks {

// The result points into root, so it is valid only while root lives unchanged.
const nlohmann::json* RecordList(GameDataContext& context, const nlohmann::json& root, const char* key,
    const std::string& file)
{
    const auto found = root.is_object() ? root.find(key) : root.end();
    if (!root.is_object() || found == root.end() || !found->is_array() || found->empty()) {
        context.Fault(file + ": no records under \"" + key + "\"");
        return nullptr;
    }
    return &*found;
}

std::optional<std::u32string> TextField(GameDataContext& context, const nlohmann::json& record, const char* key,
    const std::string& where)
{
    const auto found = record.is_object() ? record.find(key) : record.end();
    // Empty text is refused like a missing field, so callers can count on at least one character.
    if (!record.is_object() || found == record.end() || !found->is_string() || found->get<std::string>().empty()) {
        context.Fault(where + ": no text in \"" + key + "\"");
        return std::nullopt;
    }
    return ToCodePoints(found->get<std::string>());
}

std::optional<char32_t> SingleCharacter(const nlohmann::json& value)
{
    if (!value.is_string())
        return std::nullopt;
    const std::u32string text = ToCodePoints(value.get<std::string>());
    return text.size() == 1 ? std::optional<char32_t>(text[0]) : std::nullopt;
}

bool AllHiragana(std::u32string_view text)
{
    // all_of is true for an empty range, hence the separate test.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) { return IsHiragana(c); });
}

std::optional<int> RadicalNumberOfForm(char32_t form, const KanjiTable& kanji)
{
    // Looked up before kanjidic, so a form listed here keeps this number: 氵 gives 85.
    static const std::map<char32_t, int> variants = {{U'氵', 85}, {U'亻', 9}, {U'忄', 61}, {U'扌', 64},
        {U'艹', 140}, {U'辶', 162}, {U'衤', 145}, {U'礻', 113}, {U'刂', 18}, {U'犭', 94}, {U'阝', 170},
        {U'灬', 86}, {U'罒', 122}, {U'疒', 104}, {U'𠆢', 9}};
    if (const auto found = variants.find(form); found != variants.end())
        return found->second;
    const std::optional<KanjiInfo> info = kanji.Find(form);
    // A radical number of 0 is treated as unknown.
    if (!info || info->classicalRadical == 0)
        return std::nullopt;
    return info->classicalRadical;
}

std::string Utf8(std::u32string_view text) { return ToUtf8(text); }

} // namespace tools::checks
