#pragma once
// What an achievement or a login bonus gives: a number of coins, or the release of one sub-game.
#include <cstdint>
#include <string>

namespace game {

class Reward final {
public:
    enum class Kind : std::int32_t { Coin = 0, Background = 1, ReleaseKanjiGame = 2 };

    Reward(Kind kind, std::int32_t num) : rewardKind(kind), rewardNum(num) {}

    Kind RewardKind() const { return rewardKind; }
    // Coins for Coin; the released game's Enums::KanjiGameType for ReleaseKanjiGame.
    std::int32_t RewardNum() const { return rewardNum; }
    // Throws an InvalidOperationException for a kind other than Coin and ReleaseKanjiGame.
    std::u16string RewardDescription() const;

private:
    Kind rewardKind;
    std::int32_t rewardNum;
};

} // namespace game
