#pragma once
// Whether the day's login bonus is due, and its crediting to the player record.
#include <memory>

#include "Entities/User/UserData2.h"
#include "Models/LoginBonus/LoginRewardFiveDays.h"

namespace game {

class UserDataManager;

class LoginBonus final {
public:
    LoginBonus() = delete;

    // Due while the playing-day count differs from the day last paid.
    static bool IsDue(const UserData2& record) { return record.PlayingDays() != record.LoginRewardGotPlayingDays(); }
    static LoginRewardFiveDays::Day Today(const UserData2& record)
    {
        return LoginRewardFiveDays::DayOf(record.PlayingDays());
    }
    // Pays a Coin reward, marks the day paid, saves and reloads the record. Any other kind is refused
    // with a log line and the day is left unpaid, so it is never marked paid without being paid.
    static bool Credit(UserDataManager& manager, const LoginReward& reward);
};

} // namespace game
