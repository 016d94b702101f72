#pragma once
// What the sub-game menu shows, worked out from the play totals and the achievement record: the 22
// games in their fixed order, open games first and locked ones after (a game is locked while the
// achievement that releases it is not attained), each open game's badge, and the totals panel texts.
#include "Commons/Enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

class KanjiGameTotalPlayRecord2;
class UserAchievement2;

class KanjiGameMenuList final {
public:
    using Type = Enums::KanjiGameType;
    static constexpr int GameCount = 22;

    enum class Badge { SubMenu, Crown, Star, StageText, Lock };

    struct Cell {
        Type type;
        std::u16string name;
        Badge badge;
        // The highest stage cleared (-1 for none); what the stage text shows.
        std::int32_t highClearStageNo;
    };

    // The menu order, top to bottom.
    static const std::array<Type, GameCount>& kanjiGameTypeList();
    // The games entered through a practice menu of their own (2, 14 and 17).
    static bool IsSubMenuType(Type type);
    // The stage count of a full run: 20 for 11, 12 and 16; 8 for 13; 18 for 18; 10 for 19; the
    // family-crest game's 6 for 20; 30 for every other value.
    static int GetMaxStageNum(Type type);
    // The name on the game's cell; the writing tour of Japan is "全国漢字めぐり" here.
    static std::u16string DisplayName(Type type);
    // The index in the achievement table of the first achievement that releases the game; none when
    // the game is always open.
    static std::optional<int> ReleaseAchievementIndex(Type type);
    static bool IsOpen(Type type, const UserAchievement2& achievements);
    // The cells in the order they take: the open games in menu order, then the locked ones.
    static std::vector<Cell> Cells(KanjiGameTotalPlayRecord2& totals, const UserAchievement2& achievements);

    // The totals panel.
    static std::u16string PlayCountText(std::int32_t allGamesPlayCount);
    // Days, hours and minutes above one hour (strictly), else minutes, seconds and milliseconds.
    static std::u16string PlayTimeText(float allGamesPlayTime);
    static std::u16string CoinsText(std::int32_t coins);
    static std::u16string MilesText(std::int32_t miles);

private:
    static Badge BadgeOf(Type type, std::int32_t highClearStageNo);
};

} // namespace game
