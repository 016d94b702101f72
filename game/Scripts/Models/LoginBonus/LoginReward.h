#pragma once
// One day of the login-bonus schedule: what it pays and its own message (empty: the greeting).
#include <cstdint>
#include <string>
#include <utility>

#include "Entities/User/Reward.h"
#include "Framework/DateTime.h"

namespace game {

class LoginReward final {
public:
    LoginReward(std::int32_t rewardCoin, std::u16string greeting)
        : reward(Reward::Kind::Coin, rewardCoin), message(std::move(greeting))
    {
    }
    LoginReward(Reward paid, std::u16string greeting) : reward(paid), message(std::move(greeting)) {}

    const Reward& GetReward() const { return reward; }
    // The day's message, else the greeting for the player record's last two title visits.
    std::u16string Message() const;
    std::u16string Message(const DateTime& lastStartedTime, const DateTime& beforeStartedTime) const;
    // By the hour of the latest visit, or "お久しぶりです、" after an absence of 7 days or more.
    static std::u16string Greeting(const DateTime& lastStartedTime, const DateTime& beforeStartedTime);

private:
    Reward reward;
    std::u16string message;
};

} // namespace game
