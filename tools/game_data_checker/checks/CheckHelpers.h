#pragma once
// Small readers shared by the checks: a named list of records, text fields as code points, and the
// radical numbers of the radical forms the data uses.
#include "GameDataCheck.h"

#include <optional>
#include <string>

namespace tools::checks {

// The array under `key` of the file's root object; a fault naming the file when it is missing or empty.
const nlohmann::json* RecordList(GameDataContext& context, const nlohmann::json& root, const char* key,
    const std::string& file);

// A string field as code points; nullopt (and a fault naming `where`) when it is missing or not text.
std::optional<std::u32string> TextField(GameDataContext& context, const nlohmann::json& record, const char* key,
    const std::string& where);

// The single code point of a one-character text; nullopt otherwise.
std::optional<char32_t> SingleCharacter(const nlohmann::json& value);

bool AllHiragana(std::u32string_view text);

// The classical radical number of a radical's form as the data writes it before "_": the standalone
// character by kanjidic, or one of the variant forms (氵, 亻, 艹, ...); nullopt for an unknown form.
std::optional<int> RadicalNumberOfForm(char32_t form, const KanjiTable& kanji);

std::string Utf8(std::u32string_view text);

} // namespace tools::checks
