// The difficult-reading files: station names (enamdict), hard words and varied kanji words (edict), each read
// in hiragana that fits on the ten kana chips, more distinct questions than a run of 30 stages asks.
#include "MarkedQuestionList.h"

#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestion.h"

namespace tools {
namespace {

constexpr std::size_t kRunQuestions = 150;
constexpr std::size_t kChips = 10;

void CheckDifficultReadFile(GameDataContext& context, const std::string& path, const std::string& key,
    TargetSource source, game::List<std::shared_ptr<game::ReadQuestion>> game::DifficultReadQuestion::*member)
{
    const std::optional<nlohmann::json> list = ReadMarkedList(context, path, key);
    if (!list)
        return;
    const MarkedListRules rules {QuestionKind::Read, source, kRunQuestions + 1, kChips, true};
    const auto facts = CheckMarkedList(context, path + " " + key, *list, rules);
    CompareWithGameRecords(context, path, member, facts);
    context.Note(path + ": " + std::to_string(facts.size()) + " questions");
}

void CheckStations(GameDataContext& context)
{
    CheckDifficultReadFile(context, "Json/DifficultRead/nandoku_station_question.json", "nandokuStationQuestions",
        TargetSource::Names, &game::DifficultReadQuestion::nandokuStationQuestions);
}

void CheckHardWords(GameDataContext& context)
{
    CheckDifficultReadFile(context, "Json/DifficultRead/nandoku_kanji_question.json", "nandokuKanjiQuestions",
        TargetSource::Words, &game::DifficultReadQuestion::nandokuKanjiQuestions);
}

void CheckVarietyWords(GameDataContext& context)
{
    CheckDifficultReadFile(context, "Json/VarietyKanji/variety_kanji_question.json", "varietyKanjiQuestion",
        TargetSource::Words, &game::DifficultReadQuestion::varietyKanjiQuestion);
}

} // namespace

QUORRIN_GAME_DATA_CHECK("nandoku_station", CheckStations);
QUORRIN_GAME_DATA_CHECK("nandoku_kanji", CheckHardWords);
QUORRIN_GAME_DATA_CHECK("variety_kanji", CheckVarietyWords);

} // namespace tools
