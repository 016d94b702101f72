/*
 * Carries the player's name, coins, miles, day counts and moments as plain public members, with
 * accessors over them. The accessors add behaviour in two places: an empty name reads as the
 * default name, and the named integers go through KeyValueIntPairs, which creates their dictionary
 * when it is missing. Reading the members directly bypasses both.
 */
#pragma once
// The player record of the previous format, the one record of "UserDatas.dat": as the current record
// (UserData2), but with typed date-times and the named integers in a text-to-int dictionary.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "Entities/User/UserData2.h"
#include "Framework/DateTime.h"
#include "Framework/Dictionary.h"
#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class UserData final {
public:
    using Base = engine::NoBase;
    // Names each stored member for the reflection layer; a member left out of this list is
    // invisible to it.
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = UserData;
        return std::tuple {Field {"userName", &Self::userName, Access::Public},
            Field {"coin", &Self::coin, Access::Public}, Field {"completeCoin", &Self::completeCoin, Access::Public},
            Field {"mile", &Self::mile, Access::Public},
            Field {"lastNetworkAvailableTime", &Self::lastNetworkAvailableTime, Access::Public},
            Field {"lastStartedTime", &Self::lastStartedTime, Access::Public},
            Field {"beforeStartedTime", &Self::beforeStartedTime, Access::Public},
            Field {"playingDays", &Self::playingDays, Access::Public},
            Field {"loginRewardGotPlayingDays", &Self::loginRewardGotPlayingDays, Access::Public},
            Field {"adHideLimitTime", &Self::adHideLimitTime, Access::Public},
            Field {"keyValueIntPairs", &Self::keyValueIntPairs, Access::Public}};
    }

    using Key = UserData2::Key;
    using DefaultValue = UserData2::DefaultValue;
    using IntPairs = Dictionary<std::int32_t>;

    // The stored name, or the default name when none was entered.
    const std::u16string& UserName() const { return userName.empty() ? DefaultValue::USER_NAME : userName.Value(); }
    // Setting an empty name is allowed and makes UserName return the default name again.
    void SetUserName(NullableText value) { userName = std::move(value); }
    std::int32_t Coin() const { return coin; }
    std::int32_t CompleteCoin() const { return completeCoin; }
    std::int32_t Mile() const { return mile; }
    std::int32_t PlayingDays() const { return playingDays; }
    std::int32_t LoginRewardGotPlayingDays() const { return loginRewardGotPlayingDays; }
    const DateTime& LastNetworkAvailableTime() const { return lastNetworkAvailableTime; }
    const DateTime& LastStartedTime() const { return lastStartedTime; }
    const DateTime& BeforeStartedTime() const { return beforeStartedTime; }
    const DateTime& AdHideLimitTime() const { return adHideLimitTime; }

    // Created empty on first access.
    IntPairs& KeyValueIntPairs();
    void SetKeyValueInt(const std::u16string& key, std::int32_t value) { KeyValueIntPairs().Set(key, value); }
    // Not const, because even a lookup creates the dictionary when none exists.
    std::int32_t GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue);
    // Also creates a missing dictionary, and then answers false.
    bool ContainsKey(const std::u16string& key) { return KeyValueIntPairs().ContainsKey(key); }

    // Holds the name as entered, possibly empty; use UserName for the name with its default
    // applied.
    NullableText userName;
    std::int32_t coin = 0;
    std::int32_t completeCoin = 0;
    std::int32_t mile = 0;
    DateTime lastNetworkAvailableTime;
    DateTime lastStartedTime;
    DateTime beforeStartedTime;
    std::int32_t playingDays = 0;
    std::int32_t loginRewardGotPlayingDays = 0;
    DateTime adHideLimitTime;
    // Null until the first access through KeyValueIntPairs, so code reading the member directly
    // must check it. A copied UserData shares the same dictionary once it exists: a value set
    // through one copy then shows in the other.
    std::shared_ptr<IntPairs> keyValueIntPairs;
};

} // namespace game
