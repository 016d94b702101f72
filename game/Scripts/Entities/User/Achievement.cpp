/*
 * Builds the fixed achievement table once and checks goals against the player's current figures.
 * The table holds one first-question goal followed by the mile goals, and its order gives every
 * achievement its index. IsAttain reads coins and miles from the user record, and answered
 * questions from the question service. For a sub-game goal it goes through PreviousPlayCount,
 * which reads the stored totals on each call.
 */
#include "Entities/User/Achievement.h"

#include "Commons/Enums.h"
#include "Data/File/User/KanjiGameTotalRecords.h"
#include "Framework/TextFormat.h"
#include "Managers/Component/SceneComponentManager.h"
#include "Managers/UserDataManager/UserDataManager.h"
#include "Services/DictationQuestion/ReadWriteQuestionService.h"

#include <optional>

namespace game {
namespace {

using Game = Enums::KanjiGameType;

// One mile goal; BuildList adds the kind and the text, which follow the same pattern for every
// row.
struct MileRow {
    std::int32_t mile;
    Reward reward;
};

Reward Coins(std::int32_t coins) { return {Reward::Kind::Coin, coins}; }
// Stores the game as a plain integer, which Reward::RewardDescription casts back to the enum to
// find the title.
Reward Release(Game game) { return {Reward::Kind::ReleaseKanjiGame, static_cast<std::int32_t>(game)}; }

std::vector<Achievement> BuildList()
{
    // Rows rise by miles and alternate a game release with coins. A row's place fixes its
    // achievement index: 100 miles is index 1 and 150 miles index 2, after the first-question goal
    // at 0. Inserting or moving a row shifts the indices after it, which attained records store.
    const MileRow mileRows[] = {{100, Release(Game::ThreeCharacterIdiomWrite)}, {150, Coins(20)},
        {200, Release(Game::Antonym)}, {250, Coins(20)}, {300, Release(Game::FourCharacterIdiomMean)},
        {400, Coins(20)}, {500, Release(Game::CrossKanjiQuiz)}, {800, Coins(20)},
        {1000, Release(Game::VarietyKanjiChoice)}, {1300, Coins(20)}, {1600, Release(Game::FourCharacterIdiomWrite)},
        {2000, Coins(20)}, {2400, Release(Game::MismatchKanjiQuiz)}, {2800, Coins(20)},
        {3200, Release(Game::GeneralWrite)}, {3600, Coins(20)}, {4000, Release(Game::PrimeMinisterChoice)},
        {4400, Coins(20)}, {4800, Release(Game::DifficultReadKanjiChoice)}, {5200, Coins(20)},
        {5600, Release(Game::FourCharacterIdiomKanji)}, {6000, Coins(20)}, {6400, Release(Game::BushuKanjiWrite)},
        {6800, Coins(20)}, {7200, Release(Game::ShogunChoice)}, {7600, Coins(20)},
        {8000, Release(Game::DifficultReadStationChoice)}, {8400, Coins(20)}, {8800, Release(Game::MaxStrokeNum)},
        {9200, Coins(20)}, {9600, Release(Game::FamilyCrest)}, {10000, Coins(50)},
        {10400, Release(Game::YokodunaChoice)}, {10800, Coins(30)}, {11200, Release(Game::VarietyKanji)},
        {11600, Coins(30)}, {12000, Release(Game::DifficultReadStation)}, {12400, Coins(30)},
        {12800, Release(Game::BushuChoice)}, {13200, Coins(30)}, {13600, Release(Game::DifficultReadKanji)},
        {15000, Coins(100)}};
    std::vector<Achievement> list;
    list.emplace_back(u"初めてのQuorrin", Achievement::Kind::PlayTotalQuestion, 1, Coins(50));
    for (const MileRow& row : mileRows) {
        const std::u16string description = TextFormat::Format(u"{0}マイル獲得", row.mile);
        list.emplace_back(description, Achievement::Kind::TotalMile, row.mile, row.reward);
    }
    return list;
}

// The play count of one sub-game in the previous-format totals; none without that file.
std::optional<std::int32_t> PreviousPlayCount(std::int32_t gameType)
{
    auto& totals = *SceneComponentManager::Instance().Get<KanjiGameTotalRecords>();
    if (!totals.Exists())
        return std::nullopt;
    // This local keeps the loaded record alive while games refers into its list.
    const Option<std::shared_ptr<KanjiGameTotalPlayRecord>> record = totals.Load();
    if (!record.IsDefined() || gameType < 0)
        return std::nullopt;
    const auto& games = record.Get()->gameRecordDataList;
    // The list may be shorter than the game type or hold null entries: with 5 entries, type 5 has
    // no count.
    if (gameType >= games.Count() || !games[gameType])
        return std::nullopt;
    return games[gameType]->gamePlayCount;
}

} // namespace

const std::vector<Achievement>& Achievement::AchievementList()
{
    // Built on the first call and kept until the program ends, so returned references stay valid.
    static const std::vector<Achievement> list = BuildList();
    return list;
}

// Every comparison includes the limit itself: 100 miles attains the 100-mile goal, 99 does not.
bool Achievement::IsAttain() const
{
    const auto user = UserDataManager::Instance().NfUserData();
    switch (achievementKind) {
    case Kind::CarryCoin:
        return user->coin >= conditionalValue;
    case Kind::TotalMile:
        return user->mile >= conditionalValue;
    case Kind::PlayTotalQuestion:
        return ReadWriteQuestionService().LoadUserDictationQuestionStatus()->DiagnoseCount() >= conditionalValue;
    case Kind::PlayTotalKanjiGame: {
        // The reward's number serves as the game type here, so such a goal measures the very game
        // it releases.
        const std::optional<std::int32_t> count = PreviousPlayCount(reward.RewardNum());
        return count && *count >= conditionalValue;
    }
    // A kind without a case above counts as not attained.
    default:
        return false;
    }
}

} // namespace game
