// The idiom lists of the idiom games: "Json/json_yoji_jukugo" (four kanji) and "Json/json_sanji_jukugo" (three).
// The games address an idiom by its position and cut the list into levels by position, so the list must be
// long enough for every cut and rise in difficulty from one level to the next; each character is taken as
// one UTF-16 unit.
#include "GameDataCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace tools {
namespace {

// A cut of the list into levels: `count` blocks of `size` idioms from the start.
struct LevelCut {
    std::string user;
    std::size_t size;
    std::size_t count;
};

// What differs between the idiom lists. The cuts are a function, not a fixed table, because some
// block sizes follow from how many idioms the list holds.
struct IdiomListRules {
    std::string path;
    std::size_t length; // kanji per idiom
    std::size_t minimum;
    std::vector<LevelCut> (*cuts)(std::size_t idioms);
};

// With 400 idioms the cuts are 4 blocks of 100, 5 of 80 and 4 of 100. The divisions round down, so
// with 403 the sizes stay the same and the last three idioms belong to no block.
std::vector<LevelCut> FourKanjiCuts(std::size_t idioms)
{
    return {{"the fill-in game's levels", 100, 4}, {"the meaning quiz's blocks", idioms / 5, 5},
        {"the writing challenge's quarters", idioms / 4, 4}};
}

std::vector<LevelCut> ThreeKanjiCuts(std::size_t idioms)
{
    return {{"the writing challenge's quarters", idioms / 4, 4}};
}

std::string Where(const std::string& path, std::size_t index) { return path + " #" + std::to_string(index); }

// Returns the field as code points and leaves fault alone on success, so a caller can read several
// fields and test fault once. When more than one field is missing, the last message stands.
std::optional<std::u32string> Text(const nlohmann::json& record, const char* key, std::string& fault)
{
    if (!record.contains(key) || !record[key].is_string() || record[key].get<std::string>().empty()) {
        fault = std::string("no text \"") + key + "\"";
        return std::nullopt;
    }
    return ToCodePoints(record[key].get<std::string>());
}

// Code points from 0x10000 up take two UTF-16 units, and 0xD800 to 0xDFFF are the halves of such
// pairs, not characters.
bool IsOneUtf16Unit(char32_t c) { return c < 0x10000 && (c < 0xD800 || c > 0xDFFF); }

void CheckIdiomText(GameDataContext& context, const std::string& where, const std::u32string& text, std::size_t length)
{
    // The length is counted in code points; the loop below then holds each of them to one UTF-16
    // unit, so together they fix the length the games see.
    if (text.size() != length)
        context.Fault(where + ": \"" + ToUtf8(text) + "\" is not " + std::to_string(length) + " characters");
    for (const char32_t c : text) {
        const std::string one = ToUtf8(std::u32string(1, c));
        if (!IsKanji(c) || !IsOneUtf16Unit(c))
            context.Fault(where + ": \"" + one + "\" is not a kanji of one UTF-16 unit");
        else if (!context.references().fontKanji.Contains(c))
            context.Fault(where + ": \"" + one + "\" is not in the font");
    }
}

// One record; the mean kanjidic difficulty of its kanji, or nullopt when a field is missing.
std::optional<double> CheckRecord(
    GameDataContext& context, const IdiomListRules& rules, const nlohmann::json& record, const std::string& where)
{
    static const std::set<std::string> kKeys = {"GlobalIndex", "ReadString", "MeanString", "QuestionText"};
    if (!record.is_object()) {
        context.Fault(where + ": not an object");
        return std::nullopt;
    }
    // An unknown key is reported but does not stop the record from being checked.
    for (const auto& [key, value] : record.items())
        if (!kKeys.contains(key))
            context.Fault(where + ": unexpected key \"" + key + "\"");
    std::string fault;
    if (!record.contains("GlobalIndex") || !record["GlobalIndex"].is_number_integer())
        fault = "no integer \"GlobalIndex\"";
    const std::optional<std::u32string> text = Text(record, "QuestionText", fault);
    const std::optional<std::u32string> reading = Text(record, "ReadString", fault);
    const std::optional<std::u32string> meaning = Text(record, "MeanString", fault);
    // Text returns nothing only after setting fault, so past this return all three fields hold a
    // value and can be dereferenced. They are also not empty.
    if (!fault.empty()) {
        context.Fault(where + ": " + fault);
        return std::nullopt;
    }
    CheckIdiomText(context, where, *text, rules.length);
    // Edict is searched only when the reading is all hiragana, so a badly written reading is not
    // reported a second time as an unknown word.
    if (!std::all_of(reading->begin(), reading->end(), IsHiragana))
        context.Fault(where + ": reading \"" + ToUtf8(*reading) + "\" is not all hiragana");
    else if (!context.references().words.Contains(*text, *reading))
        context.Fault(where + ": \"" + ToUtf8(*text) + " [" + ToUtf8(*reading) + "]\" is not in edict");
    if (meaning->find(*text) != std::u32string::npos)
        context.Fault(where + ": the meaning gives the idiom away");
    double difficulty = 0;
    // Dividing by the text's own length, not by the rule's, keeps this a mean even when the length
    // was faulted. Difficulties of 2, 4, 4 and 6 add 0.5, 1, 1 and 1.5, giving 4.
    for (const char32_t c : *text)
        difficulty += context.references().kanji.Difficulty(c) / static_cast<double>(text->size());
    return difficulty;
}

// Values are compared as serialised JSON, which lets one map serve the integer GlobalIndex as well
// as the text fields. Records without the key are passed over here, since CheckRecord already
// faults them.
void CheckUnique(GameDataContext& context, const std::string& path, const nlohmann::json& list, const char* key)
{
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_object() || !list[i].contains(key))
            continue;
        // emplace keeps the entry that is already there, so a third copy also points back to the
        // first one.
        const auto [first, fresh] = seen.emplace(list[i][key].dump(), i);
        if (!fresh)
            context.Fault(Where(path, i) + ": " + key + " repeats #" + std::to_string(first->second));
    }
}

// Each level of a cut must score above the one before it.
void CheckLevelsRise(GameDataContext& context, const IdiomListRules& rules, const std::vector<double>& idioms)
{
    for (const LevelCut& cut : rules.cuts(idioms.size())) {
        // A zero size would also make the mean below divide by zero.
        if (cut.size == 0 || cut.size * cut.count > idioms.size())
            continue; // the size fault covers it
        std::string scores;
        double previous = 0;
        for (std::size_t level = 0; level < cut.count; ++level) {
            double sum = 0;
            // Blocks follow each other without gaps: at size 100, level 1 covers idioms 100 to
            // 199.
            for (std::size_t i = level * cut.size; i < (level + 1) * cut.size; ++i)
                sum += idioms[i];
            const double score = sum / static_cast<double>(cut.size);
            char line[200];
            std::snprintf(line, sizeof line, "%s%.3f", level == 0 ? "" : " ", score);
            scores += line;
            // An equal score counts as a fault too, and the first level has nothing to be compared
            // with.
            if (level > 0 && score <= previous) {
                // The message counts levels from one but idioms from zero, matching the #
                // positions of the other faults: the second level of 100 reads "level 2 … (idioms
                // 100-199)".
                std::snprintf(line, sizeof line, "level %zu of %s (idioms %zu-%zu) scores %.3f, not above %.3f",
                    level + 1, cut.user.c_str(), level * cut.size, (level + 1) * cut.size - 1, score, previous);
                context.Fault(rules.path + ": " + line);
            }
            // Updated after a fault as well, so each level is held against its direct neighbour.
            // Scores of 2.0, 1.5 and 1.8 give one fault, at the second level.
            previous = score;
        }
        context.Note(rules.path + ": " + cut.user + " score " + scores);
    }
}

void CheckIdiomList(GameDataContext& context, const IdiomListRules& rules)
{
    const std::optional<nlohmann::json> root = context.ReadJson(rules.path);
    if (!root)
        return;
    // The three-kanji file is read through this same key, so the key says nothing about the idiom
    // length; rules.length does.
    if (!root->is_object() || !root->contains("fourCharacterIdioms") || !(*root)["fourCharacterIdioms"].is_array()) {
        context.Fault(rules.path + ": expected an object with the list \"fourCharacterIdioms\"");
        return;
    }
    const nlohmann::json& list = (*root)["fourCharacterIdioms"];
    std::vector<double> idioms; // each idiom's difficulty
    // A record that failed still adds an entry, 0, so that an index in this vector stays the
    // idiom's position in the list, on which the level cuts depend. The zero lowers the score of
    // its level.
    for (std::size_t i = 0; i < list.size(); ++i)
        idioms.push_back(CheckRecord(context, rules, list[i], Where(rules.path, i)).value_or(0.0));
    for (const char* key : {"QuestionText", "MeanString", "GlobalIndex"})
        CheckUnique(context, rules.path, list, key);
    // The levels are compared only in a list that reaches the minimum.
    if (idioms.size() < rules.minimum)
        context.Fault(rules.path + ": " + std::to_string(idioms.size()) + " idioms, the games need at least "
            + std::to_string(rules.minimum));
    else
        CheckLevelsRise(context, rules, idioms);
    context.Note(rules.path + ": " + std::to_string(idioms.size()) + " idioms");
}

void CheckFourKanjiIdioms(GameDataContext& context)
{
    // The minimum of 400 is what the fill-in game's four fixed levels of 100 take up.
    CheckIdiomList(context, {"Json/json_yoji_jukugo.json", 4, 400, FourKanjiCuts});
}

void CheckThreeKanjiIdioms(GameDataContext& context)
{
    // At the minimum of 100 idioms the quarters hold 25 each.
    CheckIdiomList(context, {"Json/json_sanji_jukugo.json", 3, 100, ThreeKanjiCuts});
}

} // namespace

QUORRIN_GAME_DATA_CHECK("yoji_jukugo", CheckFourKanjiIdioms);
QUORRIN_GAME_DATA_CHECK("sanji_jukugo", CheckThreeKanjiIdioms);

} // namespace tools
