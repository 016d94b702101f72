// The cross-kanji puzzle's level lists ("Json/CrossKanji/cross_kanji_level_list") and questions
// ("Json/CrossKanji/cross_kanji_question"). The puzzle finds a question by the position of its answer in the
// level lists laid end to end, shows two prefix and two postfix kanji around the hidden answer, and draws its
// wrong choices from the answers of the lists; so the lists and the questions must match one for one, every
// shown word must be a real word that stands on its own, and no wrong choice may complete all four shown words.
#include "GameDataCheck.h"

#include <algorithm>
#include <map>
#include <set>

namespace tools {
namespace {

constexpr const char* kLevelPath = "Json/CrossKanji/cross_kanji_level_list.json";
constexpr const char* kQuestionPath = "Json/CrossKanji/cross_kanji_question.json";
constexpr std::size_t kLevels = 4;
// A stage draws five answers of a level, and a question up to seven random wrong choices of its level
// besides its answer and four shown kanji.
constexpr std::size_t kMinimumPerLevel = 12;
constexpr std::size_t kShownPerSide = 2;

struct Question {
    char32_t answer = 0;
    std::vector<char32_t> prefixes, postfixes;
};

std::string One(char32_t c) { return ToUtf8(std::u32string(1, c)); }

// The list of one-kanji texts under `key`, or nullopt with a fault.
std::optional<std::vector<char32_t>> KanjiList(
    GameDataContext& context, const nlohmann::json& object, const char* key, const std::string& where)
{
    if (!object.is_object() || !object.contains(key) || !object[key].is_array()) {
        context.Fault(where + ": no list \"" + key + "\"");
        return std::nullopt;
    }
    std::vector<char32_t> kanji;
    for (const nlohmann::json& item : object[key]) {
        const std::u32string text = item.is_string() ? ToCodePoints(item.get<std::string>()) : U"";
        if (text.size() != 1 || !IsKanji(text[0]) || text[0] >= 0x10000) {
            context.Fault(where + ": " + key + " holds " + item.dump() + ", not one kanji of one UTF-16 unit");
            continue;
        }
        if (!context.references().fontKanji.Contains(text[0]))
            context.Fault(where + ": \"" + One(text[0]) + "\" is not in the font");
        if (std::find(kanji.begin(), kanji.end(), text[0]) != kanji.end())
            context.Fault(where + ": " + key + " holds \"" + One(text[0]) + "\" twice");
        kanji.push_back(text[0]);
    }
    return kanji;
}

// The answers of each level, in file order.
std::optional<std::vector<std::vector<char32_t>>> ReadLevels(GameDataContext& context)
{
    const std::optional<nlohmann::json> root = context.ReadJson(kLevelPath);
    if (!root)
        return std::nullopt;
    if (!root->is_object() || !root->contains("crossKanjiLevelKanjiList")
        || !(*root)["crossKanjiLevelKanjiList"].is_array() || (*root)["crossKanjiLevelKanjiList"].size() != kLevels) {
        context.Fault(std::string(kLevelPath) + ": expected the list \"crossKanjiLevelKanjiList\" of four levels");
        return std::nullopt;
    }
    std::vector<std::vector<char32_t>> levels;
    std::map<char32_t, std::size_t> levelOf;
    for (std::size_t level = 0; level < kLevels; ++level) {
        const std::string where = std::string(kLevelPath) + " level " + std::to_string(level + 1);
        std::vector<char32_t> kanji =
            KanjiList(context, (*root)["crossKanjiLevelKanjiList"][level], "answerLevel", where)
                .value_or(std::vector<char32_t> {});
        if (kanji.size() < kMinimumPerLevel)
            context.Fault(
                where + ": " + std::to_string(kanji.size()) + " kanji, fewer than " + std::to_string(kMinimumPerLevel));
        for (const char32_t c : kanji)
            if (const auto [first, fresh] = levelOf.emplace(c, level); !fresh && first->second != level)
                context.Fault(
                    where + ": \"" + One(c) + "\" stands in level " + std::to_string(first->second + 1) + " too");
        levels.push_back(std::move(kanji));
    }
    return levels;
}

// Reviewed: words edict holds that are used only after a number (三年後), so they do not stand alone.
const std::set<std::u32string> kWordsAfterANumber = {U"年後"};

void CheckShownWord(GameDataContext& context, const std::u32string& word, const std::string& where)
{
    if (!context.references().words.ContainsWord(word))
        context.Fault(where + ": \"" + ToUtf8(word) + "\" is not in edict");
    else if (kWordsAfterANumber.contains(word))
        context.Fault(where + ": \"" + ToUtf8(word) + "\" stands only after a number");
}

void CheckWords(GameDataContext& context, const Question& question, const std::string& where)
{
    for (const char32_t c : question.prefixes)
        CheckShownWord(context, std::u32string {c, question.answer}, where);
    for (const char32_t c : question.postfixes)
        CheckShownWord(context, std::u32string {question.answer, c}, where);
    for (const auto* side : {&question.prefixes, &question.postfixes}) {
        if (side->size() < kShownPerSide)
            context.Fault(where + ": fewer than two prefix or postfix kanji");
        if (std::find(side->begin(), side->end(), question.answer) != side->end())
            context.Fault(where + ": the answer stands among its own neighbours");
    }
}

// Another answer that completes two prefixes and two postfixes can be shown as a wrong choice that is right.
void CheckUniqueAnswer(
    GameDataContext& context, const Question& question, const std::set<char32_t>& answers, const std::string& where)
{
    const WordList& words = context.references().words;
    for (const char32_t other : answers) {
        if (other == question.answer)
            continue;
        const auto completed = [&](const std::vector<char32_t>& side, bool before) {
            return std::count_if(side.begin(), side.end(), [&](char32_t c) {
                return words.ContainsWord(before ? std::u32string {c, other} : std::u32string {other, c});
            });
        };
        if (completed(question.prefixes, true) >= 2 && completed(question.postfixes, false) >= 2)
            context.Fault(where + ": \"" + One(other) + "\" completes two prefix and two postfix words as well");
    }
}

void CheckCrossKanji(GameDataContext& context)
{
    const std::optional<std::vector<std::vector<char32_t>>> levels = ReadLevels(context);
    const std::optional<nlohmann::json> root = context.ReadJson(kQuestionPath);
    if (!levels || !root)
        return;
    if (!root->is_object() || !root->contains("crossKanjiQuestion") || !(*root)["crossKanjiQuestion"].is_array()) {
        context.Fault(std::string(kQuestionPath) + ": expected an object with the list \"crossKanjiQuestion\"");
        return;
    }
    std::vector<std::pair<char32_t, int>> expected; // answer and level, in the order the puzzle looks them up
    for (std::size_t level = 0; level < levels->size(); ++level)
        for (const char32_t c : (*levels)[level])
            expected.emplace_back(c, static_cast<int>(level + 1));
    const nlohmann::json& list = (*root)["crossKanjiQuestion"];
    if (list.size() != expected.size())
        context.Fault(std::string(kQuestionPath) + ": " + std::to_string(list.size()) + " questions for "
            + std::to_string(expected.size()) + " level-list kanji");
    std::set<char32_t> answers;
    for (const auto& [c, level] : expected)
        answers.insert(c);
    for (std::size_t i = 0; i < list.size() && i < expected.size(); ++i) {
        const nlohmann::json& body = list[i];
        const std::string where = std::string(kQuestionPath) + " #" + std::to_string(i);
        const std::u32string answer =
            body.is_object() && body.contains("answerKanji") && body["answerKanji"].is_string()
            ? ToCodePoints(body["answerKanji"].get<std::string>())
            : U"";
        if (answer != std::u32string(1, expected[i].first)) {
            context.Fault(where + ": answer " + (answer.empty() ? "missing" : "\"" + ToUtf8(answer) + "\"")
                + " where the level lists put \"" + One(expected[i].first) + "\"");
            continue;
        }
        if (!body.contains("answerLevel") || body["answerLevel"] != expected[i].second)
            context.Fault(where + ": answerLevel is not " + std::to_string(expected[i].second));
        const Question question {answer[0],
            KanjiList(context, body, "prefixKanji", where).value_or(std::vector<char32_t> {}),
            KanjiList(context, body, "postfixKanji", where).value_or(std::vector<char32_t> {})};
        CheckWords(context, question, where);
        CheckUniqueAnswer(context, question, answers, where);
    }
    context.Note(std::to_string(list.size()) + " questions, level lists of " + std::to_string((*levels)[0].size())
        + ", " + std::to_string((*levels)[1].size()) + ", " + std::to_string((*levels)[2].size()) + " and "
        + std::to_string((*levels)[3].size()) + " kanji");
}

} // namespace

QUORRIN_GAME_DATA_CHECK("cross_kanji", CheckCrossKanji);

} // namespace tools
