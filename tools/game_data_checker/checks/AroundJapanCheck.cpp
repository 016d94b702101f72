// The writing tour of Japan: thirteen category files (prefectures, capitals and the stations of each line), each
// with a list per difficulty. The middle list names every place of its category once, in the order of the line;
// the beginner and advanced lists name some of them in the same order. Where a category has places enough for
// lists of a stage each, the beginner list asks the easiest names and the advanced list the hardest, so the
// lists' difficulty (the mean over their names of the hardest kanji's grade + frequency by kanjidic) rises;
// smaller categories ask every place at each difficulty, each by another clue. Names are places in enamdict or
// compounds of dictionary parts and kana. The challenge joins the thirteen lists of a difficulty and asks 150
// distinct questions of them.
#include "MarkedQuestionList.h"

#include "Models/KanjiSubGame/AroundJapan/WriteJapanQuestion.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

namespace tools {
namespace {

constexpr std::size_t kChallengeQuestions = 150;
constexpr std::size_t kStageQuestions = 5;
// The fewest places a category splits into lists of different names: two thirds of them fill a stage.
constexpr std::size_t kSplitPlaces = 7;

constexpr std::array<const char*, 13> kCategoryFiles {"prefectures", "prefectoral_capital", "hokkaido_shinkansen",
    "touhoku_shinkansen", "joetsu_shinkansen", "yamagata_shinkansen", "akita_shinkansen", "hokuriku_shinkansen",
    "tokaido_shinkansen", "sanyo_shinkansen", "kyushu_shinkansen", "yamanotesen", "osaka_kanjosen"};

using QuestionList = game::List<std::shared_ptr<game::WriteQuestion>> game::WriteJapanQuestion::*;
constexpr std::array<QuestionList, 3> kDifficultyLists {&game::WriteJapanQuestion::writeJapanQuestions_1,
    &game::WriteJapanQuestion::writeJapanQuestions_2, &game::WriteJapanQuestion::writeJapanQuestions_3};
constexpr std::array<const char*, 3> kDifficultyKeys {"writeJapanQuestions_1", "writeJapanQuestions_2",
    "writeJapanQuestions_3"};

struct DifficultyList {
    std::vector<std::u32string> places;
    std::set<std::string> texts;
    double difficulty = 0;
};

// The hardest kanji of the name by kanjidic's grade and frequency; 0 for a name in kana.
double NameDifficulty(const KanjiTable& kanji, std::u32string_view name)
{
    double hardest = 0;
    for (const char32_t c : name)
        if (kanji.Find(c))
            hardest = std::max(hardest, kanji.Difficulty(c));
    return hardest;
}

std::optional<DifficultyList> ReadDifficultyList(GameDataContext& context, const std::string& path, std::size_t difficulty)
{
    const std::string key = kDifficultyKeys[difficulty];
    const std::optional<nlohmann::json> list = ReadMarkedList(context, path, key);
    if (!list)
        return std::nullopt;
    const auto facts = CheckMarkedList(context, path + " " + key, *list,
        MarkedListRules {QuestionKind::Write, TargetSource::Places, 1, 0, true});
    CompareWithGameRecords(context, path, kDifficultyLists[difficulty], facts);
    DifficultyList result;
    for (const auto& fact : facts) {
        result.places.push_back(fact ? fact->target : U"?");
        result.difficulty += NameDifficulty(context.references().kanji, result.places.back());
    }
    if (!facts.empty())
        result.difficulty /= static_cast<double>(facts.size());
    for (const nlohmann::json& item : *list)
        result.texts.insert(item.dump());
    return result;
}

bool IsOrderedPart(const std::vector<std::u32string>& part, const std::vector<std::u32string>& whole)
{
    auto at = whole.begin();
    for (const std::u32string& place : part) {
        at = std::find(at, whole.end(), place);
        if (at == whole.end())
            return false;
        ++at;
    }
    return true;
}

// A split category rises in difficulty with full stages; a small one asks every place by other clues.
void CheckDifficultyRise(GameDataContext& context, const std::string& path, const std::array<DifficultyList, 3>& lists)
{
    const std::vector<std::u32string>& places = lists[1].places;
    if (places.size() >= kSplitPlaces) {
        for (std::size_t d = 0; d < lists.size(); ++d)
            if (lists[d].places.size() < kStageQuestions)
                context.Fault(path + " " + kDifficultyKeys[d] + ": " + std::to_string(lists[d].places.size())
                    + " questions, fewer than a stage asks");
        if (!(lists[0].difficulty < lists[1].difficulty && lists[1].difficulty < lists[2].difficulty))
            context.Fault(path + ": the difficulty does not rise from the first list to the third");
        return;
    }
    for (const std::size_t d : {0u, 2u}) {
        if (lists[d].places != places)
            context.Fault(path + " " + kDifficultyKeys[d] + ": a category this small asks every place at each difficulty");
        for (const std::string& text : lists[d].texts)
            if (lists[1].texts.contains(text) || (d == 0 && lists[2].texts.contains(text)))
                context.Fault(path + " " + kDifficultyKeys[d] + ": asks " + text + " by the clue of another difficulty");
    }
}

std::string Figures(const std::string& path, const std::array<DifficultyList, 3>& lists)
{
    char text[160];
    std::snprintf(text, sizeof text, "%s: %zu / %zu / %zu questions, difficulty %.2f / %.2f / %.2f", path.c_str(),
        lists[0].places.size(), lists[1].places.size(), lists[2].places.size(), lists[0].difficulty,
        lists[1].difficulty, lists[2].difficulty);
    return text;
}

using ChallengeTexts = std::array<std::set<std::string>, 3>;

void CheckCategoryFile(GameDataContext& context, const std::string& path, ChallengeTexts& challenge)
{
    std::array<DifficultyList, 3> lists;
    for (std::size_t difficulty = 0; difficulty < lists.size(); ++difficulty) {
        std::optional<DifficultyList> list = ReadDifficultyList(context, path, difficulty);
        if (!list)
            return;
        challenge[difficulty].insert(list->texts.begin(), list->texts.end());
        lists[difficulty] = std::move(*list);
    }
    for (const std::size_t d : {0u, 2u})
        if (!IsOrderedPart(lists[d].places, lists[1].places))
            context.Fault(path + " " + kDifficultyKeys[d]
                + ": names a place the middle list lacks, or stands in another order");
    CheckDifficultyRise(context, path, lists);
    context.Note(Figures(path, lists));
}

void CheckAroundJapan(GameDataContext& context)
{
    ChallengeTexts challenge;
    for (const char* file : kCategoryFiles)
        CheckCategoryFile(context, std::string("Json/AroundJapan/") + file + ".json", challenge);
    for (std::size_t difficulty = 0; difficulty < challenge.size(); ++difficulty) {
        const std::string where = std::string("Json/AroundJapan: the challenge's ") + kDifficultyKeys[difficulty];
        if (challenge[difficulty].size() <= kChallengeQuestions)
            context.Fault(where + " lists hold " + std::to_string(challenge[difficulty].size())
                + " distinct questions, a run asks " + std::to_string(kChallengeQuestions));
        context.Note(where + ": " + std::to_string(challenge[difficulty].size()) + " distinct questions");
    }
}

} // namespace

QUORRIN_GAME_DATA_CHECK("around_japan", CheckAroundJapan);

} // namespace tools
