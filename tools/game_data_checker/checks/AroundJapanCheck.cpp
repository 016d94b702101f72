// The writing tour of Japan: thirteen category files (prefectures, capitals and the stations of each line), each
// with a list per difficulty. A list names every place of its category once, in the order of the line, and the
// three lists name the same places in the same order. Names are places in enamdict or compounds of dictionary
// parts and kana. The challenge joins the thirteen lists of a difficulty and asks 150 distinct questions of them.
#include "MarkedQuestionList.h"

#include "Models/KanjiSubGame/AroundJapan/WriteJapanQuestion.h"

#include <array>
#include <set>

namespace tools {
namespace {

constexpr std::size_t kChallengeQuestions = 150;

constexpr std::array<const char*, 13> kCategoryFiles {"prefectures", "prefectoral_capital", "hokkaido_shinkansen",
    "touhoku_shinkansen", "joetsu_shinkansen", "yamagata_shinkansen", "akita_shinkansen", "hokuriku_shinkansen",
    "tokaido_shinkansen", "sanyo_shinkansen", "kyushu_shinkansen", "yamanotesen", "osaka_kanjosen"};

using QuestionList = game::List<std::shared_ptr<game::WriteQuestion>> game::WriteJapanQuestion::*;
constexpr std::array<QuestionList, 3> kDifficultyLists {&game::WriteJapanQuestion::writeJapanQuestions_1,
    &game::WriteJapanQuestion::writeJapanQuestions_2, &game::WriteJapanQuestion::writeJapanQuestions_3};
constexpr std::array<const char*, 3> kDifficultyKeys {"writeJapanQuestions_1", "writeJapanQuestions_2",
    "writeJapanQuestions_3"};

std::vector<std::u32string> Places(const std::vector<std::optional<QuestionFacts>>& facts)
{
    std::vector<std::u32string> places;
    for (const auto& fact : facts)
        places.push_back(fact ? fact->target : U"?");
    return places;
}

using ChallengeTexts = std::array<std::set<std::string>, 3>;

// The number of questions of the file's first list; each list's texts go into the challenge's of its difficulty.
std::size_t CheckCategoryFile(GameDataContext& context, const std::string& path, ChallengeTexts& challenge)
{
    std::size_t count = 0;
    std::optional<std::vector<std::u32string>> firstPlaces;
    for (std::size_t difficulty = 0; difficulty < kDifficultyKeys.size(); ++difficulty) {
        const std::string key = kDifficultyKeys[difficulty];
        const std::optional<nlohmann::json> list = ReadMarkedList(context, path, key);
        if (!list)
            continue;
        const auto facts = CheckMarkedList(context, path + " " + key, *list,
            MarkedListRules {QuestionKind::Write, TargetSource::Places, 1, 0, true});
        CompareWithGameRecords(context, path, kDifficultyLists[difficulty], facts);
        for (const nlohmann::json& item : *list)
            challenge[difficulty].insert(item.dump());
        if (!firstPlaces) {
            firstPlaces = Places(facts);
            count = facts.size();
        }
        else if (Places(facts) != *firstPlaces)
            context.Fault(path + " " + key + ": the places differ from those of the first list or stand in another order");
    }
    return count;
}

void CheckAroundJapan(GameDataContext& context)
{
    ChallengeTexts challenge;
    for (const char* file : kCategoryFiles) {
        const std::string path = std::string("Json/AroundJapan/") + file + ".json";
        const std::size_t count = CheckCategoryFile(context, path, challenge);
        context.Note(path + ": " + std::to_string(count) + " questions per difficulty");
    }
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
