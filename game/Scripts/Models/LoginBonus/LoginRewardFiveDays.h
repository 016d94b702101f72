#pragma once
// One five-day block of the login-bonus schedule, the built-in schedule of three blocks, and the day
// of the schedule that a playing-day count falls on.
#include <cstdint>
#include <vector>

#include "Models/LoginBonus/LoginReward.h"

namespace game {

class LoginRewardFiveDays final {
public:
    static constexpr std::int32_t BlockDays = 5;

    LoginRewardFiveDays(std::int32_t startDay, std::int32_t endDay, std::vector<LoginReward> rewards)
        : startLoginDay(startDay), endLoginDay(endDay), loginRewards(std::move(rewards))
    {
    }

    std::int32_t StartLoginDay() const { return startLoginDay; }
    std::int32_t EndLoginDay() const { return endLoginDay; }
    const std::vector<LoginReward>& LoginRewards() const { return loginRewards; }

    static const std::vector<LoginRewardFiveDays>& LoginRewardFiveDaysList();

    struct Day {
        const LoginRewardFiveDays* block = nullptr;
        std::int32_t position = 0; // 0 to 4 within the block
        const LoginReward& Reward() const { return block->loginRewards[position]; }
    };
    // The block holding the playing day and the day's position in it; a count past the last block stays
    // in the last block's cycle, and a count below 1 is taken as day 1.
    static Day DayOf(std::int32_t playingDays);

private:
    std::int32_t startLoginDay;
    std::int32_t endLoginDay;
    std::vector<LoginReward> loginRewards;
};

} // namespace game
