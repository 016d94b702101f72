// The numbers the manual pages state, read from the table beside the pages, held against the game's constants.
#include "Commons/Const.h"
#include "Commons/Enums.h"
#include "Controllers/DictationQuestion/DictationQuestionMenuStateController.h"
#include "Controllers/DictationQuestion/RememberAnswerEntryViewController.h"
#include "Controllers/DictationQuestion/RememberFirstViewController.h"
#include "game/Support/HelpPages.h"
#include "Controllers/KanjiSubGame/BushuChoice/BushuChoiceQuestionUIController.h"
#include "Controllers/KanjiSubGame/FamilyCrest/FamilyCrestQuestionUIController.h"
#include "Controllers/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionUIController.h"
#include "Controllers/KanjiSubGame/IdiomWrite/IdiomWriteResultBinding.h"
#include "Controllers/KanjiSubGame/Result/KanjiGameResultController.h"
#include "Entities/DictationQuestion/DictationQuestionCondition.h"
#include "Entities/User/Achievement.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionData.h"
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionStageData.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteStage.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiSelectionDraw.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiStageData.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionStageData.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionCondition.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourIdiomKanjiStageDataManager.h"
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanStageData.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteCondition.h"
#include "Models/KanjiSubGame/GeneralWrite/GeneralWriteQuestionCondition.h"
#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumKanjiStageDataList.h"
#include "Models/KanjiSubGame/Menu/KanjiGameMenuList.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiStageData.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/PersonChoice/PersonChoiceQuestionStageData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"
#include "Models/KanjiSubGame/ThreeCharacterIdiomWrite/ThreeCharacterIdiomWriteCondition.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"
#include "Services/KanjiSubGame/KanjiGamePlayRecordService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace game::test {
namespace {
namespace fs = std::filesystem;
using Type = Enums::KanjiGameType;

fs::path Folder() { return HelpFolder(); }

std::string Read(const fs::path& file) { return ReadWholeFile(file); }

// The page's text with every tag read as a space and every run of spaces as one.
std::string PageText(const std::string& page)
{
    // Kept for the whole run, so a page is read and put through the regexes once, however many
    // table rows name it.
    static std::map<std::string, std::string> texts;
    auto [entry, fresh] = texts.try_emplace(page);
    if (fresh) {
        // Tags become spaces before runs of white space shrink to one: a bold 20 in the middle of
        // a sentence gets a single space on each side, even if the page has none there, and the
        // words in the table must be spaced likewise.
        const std::string untagged = std::regex_replace(Read(Folder() / page), std::regex("<[^>]*>"), " ");
        entry->second = std::regex_replace(untagged, std::regex("\\s+"), " ");
    }
    return entry->second;
}

// The same value at every stage from 1 to count, or none when the stages differ.
template <class Value>
std::optional<int> AtEveryStage(int count, Value value)
{
    // The values are compared after the cast to int. Stages giving 30, 30, 30 return 30, while 30,
    // 30, 20 stop at stage 3 and return no value; the table test then reports the key instead of
    // taking the first stage's number as valid for all.
    const int first = static_cast<int>(value(1));
    for (int stage = 2; stage <= count; ++stage)
        if (static_cast<int>(value(stage)) != first)
            return std::nullopt;
    return first;
}

// The least and the most of value(n) for n from 1 to count.
template <class Value>
std::pair<int, int> Range(int count, Value value)
{
    // Entry 1 seeds both ends, so value(1) must exist whatever the count. Values 4, 6, 5 give {4,
    // 4}, then {4, 6}, and the 5 changes neither end.
    std::pair<int, int> range {value(1), value(1)};
    for (int n = 2; n <= count; ++n) {
        range.first = std::min(range.first, static_cast<int>(value(n)));
        range.second = std::max(range.second, static_cast<int>(value(n)));
    }
    return range;
}

// The game's stage count of each game: its own table where it keeps one, the menu's otherwise.
std::map<std::string, int> StageCounts()
{
    using Menu = KanjiGameMenuList;
    // The names are used twice: GameNumbers puts "stages." before them to form table keys, and the
    // menu test looks them up by the same spelling. ShogunChoice, VarietyKanji,
    // DifficultReadStation and DifficultReadKanji take their count from the menu itself, so
    // comparing those four with the menu would prove nothing.
    return {
        {"AroundJapan", AroundJapanQuestionCondition::StageCount},
        {"ThreeCharacterIdiomWrite", ThreeIdiomWriteGame::StageNum},
        {"FourCharacterIdiomWrite", FourIdiomWriteGame::StageNum},
        {"CrossKanjiQuiz", CrossKanjiStageData::StageNum},
        {"FamilyCrest", FamilyCrestQuestionCondition::StageMax},
        {"Antonym", AntonymQuestionStageDataList::StageMax},
        {"FourCharacterIdiomMean", FourCharacterIdiomMeanStageData::StageMax},
        {"MismatchKanjiQuiz", MismatchKanjiStageData::StageCount},
        {"GeneralWrite", GeneralWriteQuestionCondition::StageCount},
        {"PrimeMinisterChoice", PersonChoiceQuestionStageData::StageCount},
        {"YokodunaChoice", PersonChoiceQuestionStageData::StageCount},
        {"ShogunChoice", Menu::GetMaxStageNum(Type::ShogunChoice)},
        {"VarietyKanjiChoice", DifficultReadChoiceQuestionStageData::StageCount},
        {"DifficultReadKanjiChoice", DifficultReadChoiceQuestionStageData::StageCount},
        {"DifficultReadStationChoice", DifficultReadChoiceQuestionStageData::StageCount},
        {"FourCharacterIdiomKanji", FourIdiomKanjiStageQuestionDataList::StageNum},
        {"BushuKanjiWrite", BushuKanjiWriteStage::cBushuKanjiWriteStageMax},
        {"MaxStrokeNum", StrokeNumKanjiStageDataList::StageMax},
        {"VarietyKanji", Menu::GetMaxStageNum(Type::VarietyKanji)},
        {"DifficultReadStation", Menu::GetMaxStageNum(Type::DifficultReadStation)},
        {"DifficultReadKanji", Menu::GetMaxStageNum(Type::DifficultReadKanji)},
        {"BushuChoice", BushuChoiceQuestionStageData::StageMax},
    };
}

// Builds the lookup from a key in the table to the game's value: single constants first, then
// values sampled at chosen stages, ranges and stage counts. A value is empty only where
// AtEveryStage found stages that differ. The numbers come from the game's code and are not typed
// in here, so a changed constant shows up as a mismatch with the manual.
std::map<std::string, std::optional<int>> GameNumbers()
{
    using Result = KanjiGameResultRecordData;
    using Awards = KanjiGameResultController;
    // Some entries are worked out. The dictation total is twice the count of one part, the memory
    // time is divided by 60, and the mismatch grid is the rounded square root of its kanji count,
    // so 16 would give 4. The antonym pairs are half of stage 1's selection count, so 6 would give
    // 3. The category count is an enumerator's own value, which is right only while that one is
    // the last and the numbering runs from 1 without gaps.
    std::map<std::string, std::optional<int>> numbers = {
        {"games", KanjiGameMenuList::GameCount},
        {"achievements", static_cast<int>(Achievement::AchievementList().size())},
        {"ranking", KanjiGamePlayRecordService::RankingMax},
        {"dictation.ranking", ReadWriteQuestionService::RankingMax},
        {"dictation.totalQuestions", 2 * DictationQuestionMenuStateController::TotalQuestionMax},
        {"dictation.totalPart", DictationQuestionMenuStateController::TotalQuestionMax},
        {"dictation.memoryChoices", DictationQuestionCondition::RememberChoiceCount},
        {"memory.minutes", static_cast<int>(RememberFirstViewController::DefaultTimeLimit / 60)},
        {"memory.rightPlace", RememberAnswerEntryViewController::RightPlacePoint},
        {"memory.otherPlace", RememberAnswerEntryViewController::OtherPlacePoint},
        {"coins.hint", Const::HintUseCoin},
        {"coins.timer", Const::TimerStopUseCoin},
        {"coins.continue", Const::ContinueUseCoin},
        {"coins.adHide", Const::AdHideUseCoin},
        {"coins.adVideo", Const::AdExchangeRewardVideoCoin},
        {"allStages.coin", Const::AllStageClearedCoin},
        {"allStages.mile", Awards::AllStageClearedMile},
        {"stageClearLine", static_cast<int>(Result::StageClearLine)},
        {"score.right", Result::cAnswerNormalCorrectScoreValue},
        {"score.helped", Result::cAnswerHintCorrectScoreValue},
        {"bonus.write", GeneralWriteQuestionCondition::AllRightBonus},
        {"bonus.idiomWrite", IdiomWriteResultBinding<FourCharacterIdiomWriteCondition>::AllRightBonus},
        {"bonus.choice", FamilyCrestQuestionUIController::PerfectStageBonus},
        {"bonus.idiomMean", FourCharacterIdiomMeanQuestionUIController::PerfectStageBonus},
        {"bonus.person", PersonChoiceQuestionCondition::AllRightBonus},
        {"bonus.readChoice", DifficultReadChoiceQuestionCondition::AllRightBonus},
        {"bonus.readWrite", DifficultReadQuestionCondition::AllRightBonus},
        {"aroundJapan.categories", static_cast<int>(Enums::AroundJapanCategory::OsakaKanjosen)},
        {"blocks.ThreeCharacterIdiomWrite", ThreeIdiomWriteGame::MenuBlockNum},
        {"blocks.FourCharacterIdiomWrite", FourIdiomWriteGame::MenuBlockNum},
        {"choices.CrossKanjiQuiz", CrossKanjiSelectionDraw::SelectionNum},
        {"grid.MismatchKanjiQuiz", static_cast<int>(std::lround(std::sqrt(MismatchKanjiModeResultData::GridKanjiNum)))},
        {"pairs.Antonym", AntonymQuestionStageDataList::Stage(1).answerSelectionNum / 2},
        {"timer.FamilyCrest", static_cast<int>(FamilyCrestQuestionUIController::timeLimit)},
        {"timer.BushuChoice", static_cast<int>(BushuChoiceQuestionUIController::timeLimit)},
        {"timer.Antonym", AtEveryStage(AntonymQuestionStageDataList::StageMax,
                              [](int s) { return AntonymQuestionStageDataList::Stage(s).answerLimitTime; })},
        {"timer.maxStroke", AtEveryStage(StrokeNumKanjiStageDataList::StageMax,
                                [](int s) { return StrokeNumKanjiStageDataList::Stage(s).answerLimitTime; })},
        {"timer.person", AtEveryStage(PersonChoiceQuestionStageData::StageCount,
                             [](int s) { return PersonChoiceQuestionStageData::Stage(s).TimeLimit(); })},
        {"bushuWrite.fewest", BushuKanjiWriteStage::BushuKanjiWriteQuestionAnswerNumAtStageIndex(0)},
        {"bushuWrite.most",
            BushuKanjiWriteStage::BushuKanjiWriteQuestionAnswerNumAtStageIndex(BushuKanjiWriteStage::cBushuKanjiWriteStageMax - 1)},
    };
    // These limits are sampled at three stages, each under its own key, such as
    // timer.readChoice.11. The stages between them are not looked at here.
    for (const int stage : {1, 11, 21})
        numbers["timer.readChoice." + std::to_string(stage)] =
            static_cast<int>(DifficultReadChoiceQuestionStageData::Stage(stage).TimeLimit());
    for (const int stage : {1, 6})
        numbers["choices.person." + std::to_string(stage)] = PersonChoiceQuestionStageData::Stage(stage).AnswerSelectionNum();
    for (const int stage : {1, 21})
        numbers["choices.maxStroke." + std::to_string(stage)] = StrokeNumKanjiStageDataList::Stage(stage).answerSelectionNum;
    // The array counts from 0 and the keys from 1: StampAwards[0] fills stamp.1.mile and
    // stamp.1.coin.
    for (std::size_t place = 0; place < std::size(Awards::StampAwards); ++place) {
        const std::string key = "stamp." + std::to_string(place + 1);
        numbers[key + ".mile"] = Awards::StampAwards[place].mile;
        numbers[key + ".coin"] = Awards::StampAwards[place].coin;
    }
    const auto meanChoices = [](int s) { return FourCharacterIdiomMeanStageData::Stage(s).ChoiceNum(); };
    const auto& rows = FourIdiomKanjiStageQuestionDataList::QuestionDataList();
    const int rowCount = static_cast<int>(rows.size());
    // Range counts from 1 but the rows are indexed from 0, so row(1) is rows[0] and row(rowCount)
    // is the last one.
    const auto row = [&rows](int r) { return rows[static_cast<std::size_t>(r - 1)]; };
    const std::map<std::string, std::pair<int, int>> ranges = {
        {"choices.FourCharacterIdiomMean", Range(FourCharacterIdiomMeanStageData::StageMax, meanChoices)},
        {"choices.FourCharacterIdiomKanji", Range(rowCount, [&](int r) { return row(r).answerSelectionNum; })},
        {"blanks.FourCharacterIdiomKanji", Range(rowCount, [&](int r) { return row(r).answerMojiNum; })},
    };
    for (const auto& [key, range] : ranges) {
        numbers[key + ".fewest"] = range.first;
        numbers[key + ".most"] = range.second;
    }
    // Stage 21 also has a key of its own beside the range, since the range does not say at which
    // stage a number applies.
    numbers["choices.FourCharacterIdiomMean.21"] = meanChoices(21);
    for (const auto& [game, count] : StageCounts())
        numbers["stages." + game] = count;
    return numbers;
}

// One line of the table. The value stays text and is compared as text, so it must be written just
// as std::to_string writes it: 030 or 1,000 would not match 30 or 1000.
struct Row {
    std::string page, key, value, words;
};

std::vector<Row> TableRows()
{
    std::vector<Row> rows;
    std::istringstream table(Read(Folder() / "manual_numbers.tsv"));
    for (std::string line; std::getline(table, line);) {
        // Blank lines and lines starting with # hold no row. Without this they would become rows
        // with an empty or meaningless key and fail the lookup.
        if (line.empty() || line.starts_with('#'))
            continue;
        Row row;
        std::istringstream fields(line);
        // The first three fields end at a tab and words takes the rest of the line, so a tab
        // inside the words is kept. When a line has too few tabs, the later fields stay empty.
        std::getline(fields, row.page, '\t');
        std::getline(fields, row.key, '\t');
        std::getline(fields, row.value, '\t');
        std::getline(fields, row.words);
        rows.push_back(row);
    }
    return rows;
}

// Returns the last run of digits: "1 to 100" gives 100, and words without a digit give an empty
// string. A comma breaks a run, so 1,000 gives 000.
std::string LastNumber(const std::string& words)
{
    std::string last;
    const std::regex number("\\d+");
    for (auto it = std::sregex_iterator(words.begin(), words.end(), number); it != std::sregex_iterator(); ++it)
        last = it->str();
    return last;
}

// Three checks make a chain: the words stand on the page, their last number is the row's value,
// and that value equals the game's. A row that passes all three ties the printed sentence to the
// constant, so changing the number in the page, the table or the code alone breaks a link.
TEST(ManualNumbersTest, EveryNumberInTheTableStandsOnItsPageAndIsTheGamesOwn)
{
    const std::vector<Row> rows = TableRows();
    // An empty or shortened table would leave the loop with little to check and let the test pass,
    // hence the demand for more than 100 rows.
    ASSERT_GT(rows.size(), 100u);
    const std::map<std::string, std::optional<int>> numbers = GameNumbers();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.page + " " + row.key + " \"" + row.words + "\"");
        EXPECT_NE(PageText(row.page).find(row.words), std::string::npos) << "the words are not on the page";
        EXPECT_EQ(LastNumber(row.words), row.value) << "the words do not end in the value";
        const auto number = numbers.find(row.key);
        // The iterator and then the optional are read below, so these two checks end the test at
        // the first failure, while a failed EXPECT lets the remaining rows run.
        ASSERT_NE(number, numbers.end()) << "no game constant of that name";
        ASSERT_TRUE(number->second.has_value()) << "the game's value differs between stages";
        EXPECT_EQ(std::to_string(*number->second), row.value);
    }
}

// The menu's crown waits for the game's own last stage.
TEST(ManualNumbersTest, TheMenusStageCountsAreTheGamesOwn)
{
    const std::map<std::string, int> counts = StageCounts();
    const std::map<std::string, Type> types = {{"CrossKanjiQuiz", Type::CrossKanjiQuiz},
        {"MismatchKanjiQuiz", Type::MismatchKanjiQuiz}, {"FourCharacterIdiomKanji", Type::FourCharacterIdiomKanji},
        {"FourCharacterIdiomMean", Type::FourCharacterIdiomMean}, {"PrimeMinisterChoice", Type::PrimeMinisterChoice},
        {"YokodunaChoice", Type::YokodunaChoice}, {"VarietyKanjiChoice", Type::VarietyKanjiChoice},
        {"DifficultReadKanjiChoice", Type::DifficultReadKanjiChoice},
        {"DifficultReadStationChoice", Type::DifficultReadStationChoice}, {"MaxStrokeNum", Type::MaxStrokeNum},
        {"Antonym", Type::Antonym}, {"GeneralWrite", Type::GeneralWrite}, {"BushuKanjiWrite", Type::BushuKanjiWrite},
        {"FamilyCrest", Type::FamilyCrest}, {"BushuChoice", Type::BushuChoice}};
    // at() throws for a name that StageCounts lacks, so a spelling that differs between the two
    // maps fails the test rather than passing unnoticed.
    for (const auto& [game, type] : types)
        EXPECT_EQ(KanjiGameMenuList::GetMaxStageNum(type), counts.at(game)) << game;
}

} // namespace
} // namespace game::test
