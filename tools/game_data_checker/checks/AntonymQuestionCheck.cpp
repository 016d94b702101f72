// Json/Antonym/antonym_question: the pairs of the antonym pairing quiz. Both words and their readings are
// in edict, every character in the font; no word stands in two pairs, so no pair comes twice and no
// question can show one left word (by which the quiz links a pair) or one right word twice; and a run of
// 20 stages finds its 300 pairs.
#include "CheckHelpers.h"

#include <map>

namespace tools::checks {
namespace {

const std::string kFile = "Json/Antonym/antonym_question.json";
constexpr std::size_t kPairsOfARun = 20 * 5 * 3;

void CheckWord(GameDataContext& context, const nlohmann::json& record, const char* wordKey, const char* readingKey,
    const std::string& where, std::map<std::u32string, std::string>& used)
{
    const std::optional<std::u32string> word = TextField(context, record, wordKey, where);
    const std::optional<std::u32string> reading = TextField(context, record, readingKey, where);
    if (!word || !reading)
        return;
    const std::string shown = Utf8(*word);
    if (!AllHiragana(*reading))
        context.Fault(where + ": the reading of " + shown + " is not hiragana");
    else if (!context.references().words.Contains(*word, *reading))
        context.Fault(where + ": " + shown + " [" + Utf8(*reading) + "] is not in edict");
    for (const char32_t c : *word)
        if (!context.references().fontKanji.Contains(c) && !IsKana(c))
            context.Fault(where + ": " + Utf8(std::u32string(1, c)) + " of " + shown + " is not in the font");
    if (const auto [at, added] = used.emplace(*word, where); !added)
        context.Fault(where + ": " + shown + " stands in " + at->second + " already");
}

void CheckAntonymQuestion(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kFile);
    const nlohmann::json* records = root ? RecordList(context, *root, "antonymQuestion", kFile) : nullptr;
    if (!records)
        return;
    std::map<std::u32string, std::string> used;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string where = kFile + " #" + std::to_string(i);
        CheckWord(context, (*records)[i], "questionKanji", "questionRead", where, used);
        CheckWord(context, (*records)[i], "antonymKanji", "antonymRead", where, used);
    }
    if (records->size() < kPairsOfARun)
        context.Fault(kFile + ": " + std::to_string(records->size()) + " pairs, a run asks "
            + std::to_string(kPairsOfARun));
    context.Note(std::to_string(records->size()) + " pairs");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("antonym_question", CheckAntonymQuestion);

} // namespace tools::checks
