/*
 * Holds the reward schedule as a static list built on first use, and maps a playing-day count to a
 * block and a position in it. The returned Day points into that list, so it needs no owner.
 */
#include "Models/LoginBonus/LoginRewardFiveDays.h"

namespace game {

const std::vector<LoginRewardFiveDays>& LoginRewardFiveDays::LoginRewardFiveDaysList()
{
    static const std::vector<LoginRewardFiveDays> list {
        LoginRewardFiveDays(1, 5,
            {LoginReward(20, u"ダウンロード\n有難うございます。"), LoginReward(5, u""), LoginReward(5, u""),
                LoginReward(5, u""), LoginReward(20, u"5日プレイ\n有難うございます。")}),
        LoginRewardFiveDays(6, 10,
            {LoginReward(5, u""), LoginReward(5, u""), LoginReward(5, u""), LoginReward(5, u""),
                LoginReward(20, u"10日プレイ\n有難うございます。")}),
        LoginRewardFiveDays(11, 36500,
            {LoginReward(5, u""), LoginReward(5, u""), LoginReward(5, u""), LoginReward(5, u""),
                LoginReward(20, u"{0}日プレイ\n有難うございます。")}),
    };
    return list;
}

LoginRewardFiveDays::Day LoginRewardFiveDays::DayOf(std::int32_t playingDays)
{
    const auto& list = LoginRewardFiveDaysList();
    const std::int32_t day = playingDays < 1 ? 1 : playingDays;
    // Starting from the last block means a day past 36500 still finds rewards.
    const LoginRewardFiveDays* found = &list.back();
    for (const auto& block : list) {
        if (block.startLoginDay <= day && day <= block.endLoginDay) {
            found = &block;
            break;
        }
    }
    const auto size = static_cast<std::int32_t>(found->loginRewards.size());
    // Day 13 falls in the block starting at 11: (13 - 11) % 5 = 2, the third reward. Day 16 wraps
    // round to 0.
    return Day {found, (day - found->startLoginDay) % size};
}

} // namespace game
