/*
 * Turns the achievement table and the play totals into the rows and texts of the sub-game menu.
 * Cells walks the fixed menu order, asks IsOpen about each game, and looks up a play record and
 * badge for the open ones only. IsOpen in turn finds the releasing achievement in the table and
 * searches the user's attained indexes for it. Nothing is cached between calls apart from the
 * constant order table, so a new achievement shows at the next call.
 */
#include "Models/KanjiSubGame/Menu/KanjiGameMenuList.h"

#include "Commons/GameStrings.h"
#include "Entities/User/Achievement.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"
#include "Entities/User/UserAchievement2.h"
#include "Framework/TextFormat.h"

#include <cmath>

namespace game {
namespace {
using Type = Enums::KanjiGameType;

// The stage counts the family-crest and radical-choice games declare for a full run.
constexpr int FamilyCrestStageMax = 6;
constexpr int BushuChoiceStageMax = 30;
constexpr int DefaultStageMax = 30;
constexpr float SecondsPerHour = 3600;

// The reward number counts as a game type only when the reward's kind is a game release; a reward
// of another kind with an equal number does not match.
bool Releases(const Achievement& achievement, Type type)
{
    const Reward& reward = achievement.Reward();
    return reward.RewardKind() == Reward::Kind::ReleaseKanjiGame && reward.RewardNum() == static_cast<int>(type);
}
} // namespace

// Cells draws its rows from this array alone, so a game left out here has no cell. Raise GameCount
// along with a new entry: too many entries fail to compile, but too few are silently filled with
// the enum's zero value.
const std::array<Type, KanjiGameMenuList::GameCount>& KanjiGameMenuList::kanjiGameTypeList()
{
    static const std::array<Type, GameCount> order {Type::AroundJapan, Type::ThreeCharacterIdiomWrite,
        Type::FourCharacterIdiomWrite, Type::CrossKanjiQuiz, Type::FamilyCrest, Type::Antonym,
        Type::FourCharacterIdiomMean, Type::VarietyKanjiChoice, Type::MismatchKanjiQuiz, Type::GeneralWrite,
        Type::PrimeMinisterChoice, Type::DifficultReadKanjiChoice, Type::FourCharacterIdiomKanji,
        Type::BushuKanjiWrite, Type::ShogunChoice, Type::DifficultReadStationChoice, Type::MaxStrokeNum,
        Type::YokodunaChoice, Type::VarietyKanji, Type::DifficultReadStation, Type::BushuChoice,
        Type::DifficultReadKanji};
    return order;
}

bool KanjiGameMenuList::IsSubMenuType(Type type)
{
    return type == Type::AroundJapan || type == Type::FourCharacterIdiomWrite ||
        type == Type::ThreeCharacterIdiomWrite;
}

// BadgeOf compares the highest cleared stage with this number, so changing it also moves the point
// where the crown appears. A new game type falls to the default of 30 unless it gets its own case.
int KanjiGameMenuList::GetMaxStageNum(Type type)
{
    switch (type) {
    case Type::PrimeMinisterChoice:
    case Type::YokodunaChoice:
    case Type::Antonym: return 20;
    case Type::ShogunChoice: return 8;
    case Type::GeneralWrite: return 18;
    case Type::BushuKanjiWrite: return 10;
    case Type::FamilyCrest: return FamilyCrestStageMax;
    case Type::BushuChoice: return BushuChoiceStageMax;
    default: return DefaultStageMax;
    }
}

std::u16string KanjiGameMenuList::DisplayName(Type type)
{
    return GameStrings::KanjiGameTypeGameString(type);
}

// The result is a position in the achievement table, which IsOpen matches against the stored
// attained indexes. Reordering the table would therefore change which games an existing user has
// open.
std::optional<int> KanjiGameMenuList::ReleaseAchievementIndex(Type type)
{
    const std::vector<Achievement>& table = Achievement::AchievementList();
    for (std::size_t index = 0; index < table.size(); ++index)
        if (Releases(table[index], type))
            return static_cast<int>(index);
    return std::nullopt;
}

bool KanjiGameMenuList::IsOpen(Type type, const UserAchievement2& achievements)
{
    const std::optional<int> release = ReleaseAchievementIndex(type);
    // No achievement releases this game, so there is nothing to wait for.
    if (!release)
        return true;
    for (const auto& attain : achievements.attainDataList)
        if (attain && attain->attainAchievementIndex == *release)
            return true;
    return false;
}

// The order of the tests matters: a game with a practice menu shows that badge whatever its record
// says. For ShogunChoice, 8 gives the crown, -1 the star and 5 the stage text.
KanjiGameMenuList::Badge KanjiGameMenuList::BadgeOf(Type type, std::int32_t highClearStageNo)
{
    if (IsSubMenuType(type))
        return Badge::SubMenu;
    if (highClearStageNo == GetMaxStageNum(type))
        return Badge::Crown;
    if (highClearStageNo < 0)
        return Badge::Star;
    return Badge::StageText;
}

std::vector<KanjiGameMenuList::Cell> KanjiGameMenuList::Cells(
    KanjiGameTotalPlayRecord2& totals, const UserAchievement2& achievements)
{
    std::vector<Cell> open;
    std::vector<Cell> locked;
    for (Type type : kanjiGameTypeList()) {
        if (!IsOpen(type, achievements)) {
            // A locked game's play record is not read; its stage is fixed at -1.
            locked.push_back({type, DisplayName(type), Badge::Lock, -1});
            continue;
        }
        const auto record = totals.gamePlayRecordData(static_cast<std::int32_t>(type));
        // A game without a play record gets -1, which BadgeOf turns into the star unless the game
        // has a practice menu.
        const std::int32_t stage = record ? record->HighClearStageNo() : -1;
        open.push_back({type, DisplayName(type), BadgeOf(type, stage), stage});
    }
    // Both lists were filled in menu order, so joining them keeps that order within each group.
    open.insert(open.end(), locked.begin(), locked.end());
    return open;
}

std::u16string KanjiGameMenuList::PlayCountText(std::int32_t allGamesPlayCount)
{
    return TextFormat::Format(u"{0}回", allGamesPlayCount);
}

std::u16string KanjiGameMenuList::PlayTimeText(float allGamesPlayTime)
{
    const float t = allGamesPlayTime;
    // Exactly 3600 seconds stays in the short form, as 60 minutes. Above that, 90061 seconds gives
    // 25 hours, shown as 1 day, 1 hour and 1 minute; the last second is dropped.
    if (t > SecondsPerHour) {
        const auto hours = static_cast<std::int32_t>(t / SecondsPerHour);
        const auto minutes = static_cast<std::int32_t>(std::fmod(t / 60, 60.0f));
        return TextFormat::Format(u"{0}日{1}時間{2}分", hours / 24, hours % 24, minutes);
    }
    const auto minutes = static_cast<std::int32_t>(t / 60);
    const auto seconds = static_cast<std::int32_t>(std::fmod(t, 60.0f));
    // The fraction of a second becomes whole milliseconds, padded to three digits: 75.25 gives 1
    // minute, 15 seconds and 250.
    const auto milliseconds = static_cast<std::int32_t>(std::fmod(t, 1.0f) * 1000);
    return TextFormat::Format(u"{0}分{1}秒{2:000}", minutes, seconds, milliseconds);
}

std::u16string KanjiGameMenuList::CoinsText(std::int32_t coins) { return TextFormat::Format(u"{0:#,0}枚", coins); }

std::u16string KanjiGameMenuList::MilesText(std::int32_t miles) { return TextFormat::Format(u"{0:#,0}mi", miles); }

} // namespace game
