// Json/Antonym/antonym_question: the pairs of the antonym pairing quiz. Both words and their readings are
// in edict, every character in the font; no word stands in two pairs, so no pair comes twice and no
// question can show one left word (by which the quiz links a pair) or one right word twice; and a run of
// 20 stages finds its 300 pairs. Any two pairs can meet in one question, so no left word of one pair may
// also fit the right word of another: as a pair of the file with a near-synonym in its place (天然⇔人工 beside
// 自然⇔人工), or as a fitting pair the file does not hold (創造⇔破壊 beside 建設⇔破壊).
#include "CheckHelpers.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace tools::checks {
namespace {

const std::string kFile = "Json/Antonym/antonym_question.json";
constexpr std::size_t kPairsOfARun = 20 * 5 * 3;

// Reviewed: words that may stand for each other on one side of a pair.
const std::vector<std::vector<std::u32string>> kNearSynonyms = {{U"自然", U"天然"}, {U"人工", U"人造"},
    {U"好意", U"善意"}, {U"敵意", U"悪意"}, {U"長所", U"美点", U"利点"}, {U"短所", U"欠点", U"難点"},
    {U"都会", U"都市"}, {U"田舎", U"農村", U"地方"}, {U"最初", U"先頭"}, {U"最後", U"最後尾"}, {U"上昇", U"向上"},
    {U"下降", U"低下"}, {U"入会", U"加入"}, {U"退会", U"脱退"}, {U"合格", U"及第"}, {U"不合格", U"落第"},
    {U"入社", U"就職"}, {U"退社", U"退職"}, {U"屋内", U"室内"}, {U"屋外", U"室外"}, {U"拡大", U"膨張"},
    {U"縮小", U"収縮"}};
// Reviewed: fitting pairs the file does not hold.
const std::vector<std::pair<std::u32string, std::u32string>> kOtherPairs = {{U"出勤", U"退社"}, {U"創造", U"破壊"},
    {U"幸運", U"不幸"}, {U"十分", U"不足"}, {U"節約", U"贅沢"}};

using WordPair = std::pair<std::u32string, std::u32string>;

std::vector<std::u32string> WordAndSynonyms(const std::u32string& word)
{
    for (const auto& group : kNearSynonyms)
        if (std::find(group.begin(), group.end(), word) != group.end())
            return group;
    return {word};
}

// Every fitting pair, both ways round.
std::set<WordPair> FittingPairs(const std::vector<WordPair>& pairs)
{
    std::set<WordPair> fitting;
    for (const auto& [left, right] : pairs)
        for (const std::u32string& a : WordAndSynonyms(left))
            for (const std::u32string& b : WordAndSynonyms(right)) {
                fitting.emplace(a, b);
                fitting.emplace(b, a);
            }
    for (const auto& [a, b] : kOtherPairs) {
        fitting.emplace(a, b);
        fitting.emplace(b, a);
    }
    return fitting;
}

void CheckCrossLinks(GameDataContext& context, const std::vector<WordPair>& pairs)
{
    const std::set<WordPair> fitting = FittingPairs(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        for (std::size_t j = i + 1; j < pairs.size(); ++j)
            if (fitting.contains({pairs[i].first, pairs[j].second}) || fitting.contains({pairs[j].first, pairs[i].second}))
                context.Fault(kFile + " #" + std::to_string(i) + " and #" + std::to_string(j) + ": "
                    + Utf8(pairs[i].first) + "⇔" + Utf8(pairs[i].second) + " and " + Utf8(pairs[j].first) + "⇔"
                    + Utf8(pairs[j].second) + " can meet in one question with a fitting cross link");
}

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
    std::vector<WordPair> pairs;
    for (std::size_t i = 0; i < records->size(); ++i) {
        const std::string where = kFile + " #" + std::to_string(i);
        CheckWord(context, (*records)[i], "questionKanji", "questionRead", where, used);
        CheckWord(context, (*records)[i], "antonymKanji", "antonymRead", where, used);
        if ((*records)[i].is_object())
            pairs.emplace_back(ToCodePoints((*records)[i].value("questionKanji", std::string())),
                ToCodePoints((*records)[i].value("antonymKanji", std::string())));
    }
    CheckCrossLinks(context, pairs);
    if (records->size() < kPairsOfARun)
        context.Fault(kFile + ": " + std::to_string(records->size()) + " pairs, a run asks "
            + std::to_string(kPairsOfARun));
    context.Note(std::to_string(records->size()) + " pairs");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("antonym_question", CheckAntonymQuestion);

} // namespace tools::checks
