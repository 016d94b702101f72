#pragma once
// The player record, the one record of "UserDatas2.dat": name, coins, miles, the login-bonus day
// counters, the times of the last two title visits, the ad-hide limit, the last online moment and
// a small store of named integers. Date-times are texts "yyyy/MM/dd HH:mm:ss" of the local clock.
// Texts may be null (a new record's name is); a null read from a file is written back as null.
#include <cstdint>
#include <string>
#include <tuple>

#include "Entities/User/UserDateTime.h"
#include "Framework/List.h"
#include "Framework/NullableText.h"
#include "Reflection/Fields.h"

namespace game {

class UserData;

class UserData2 final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = UserData2;
        return std::tuple {Field {"saveDataVersion", &Self::saveDataVersion, Access::Public},
            Field {"userName", &Self::userName, Access::Public}, Field {"coin", &Self::coin, Access::Public},
            Field {"completeCoin", &Self::completeCoin, Access::Public}, Field {"mile", &Self::mile, Access::Public},
            Field {"lastNetworkAvailableTimeString", &Self::lastNetworkAvailableTimeString, Access::Public},
            Field {"lastStartedTimeString", &Self::lastStartedTimeString, Access::Public},
            Field {"beforeStartedTimeString", &Self::beforeStartedTimeString, Access::Public},
            Field {"playingDays", &Self::playingDays, Access::Public},
            Field {"loginRewardGotPlayingDays", &Self::loginRewardGotPlayingDays, Access::Public},
            Field {"adHideLimitTimeString", &Self::adHideLimitTimeString, Access::Public},
            Field {"keyIntValuePairKeyList", &Self::keyIntValuePairKeyList, Access::Public},
            Field {"keyIntValuePairValueList", &Self::keyIntValuePairValueList, Access::Public}};
    }

    struct Key {
        static inline const std::u16string OPENED_OPERATING_INSTRUCTION = u"OPENED_OPERATING_INSTRUCTION";
        static inline const std::u16string CLICKED_FIRST_DICTATION_QUESTION = u"CLICKED_FIRST_DICTATION_QUESTION";
        static inline const std::u16string TUTORIAL_STATE = u"TUTORIAL_STATE";
        static inline const std::u16string TUTORIAL_STEP = u"TUTORIAL_STEP";
    };
    struct DefaultValue {
        static inline const std::u16string USER_NAME = u"漢字力太郎";
        static constexpr std::int32_t OPENED_OPERATING_INSTRUCTION = 0;
        static constexpr std::int32_t CLICKED_FIRST_DICTATION_QUESTION = 0;
        static constexpr std::int32_t TUTORIAL_STATE = 0;
        static constexpr std::int32_t TUTORIAL_STEP = -1;
    };

    static constexpr std::int32_t cUserData2DataVersion = 1;
    static inline const std::u16string MinDateTimeText = u"0001/01/01 00:00:00";

    // The stored name, or the default name when none was entered.
    const std::u16string& UserName() const { return userName.empty() ? DefaultValue::USER_NAME : userName.Value(); }
    void SetUserName(NullableText value) { userName = std::move(value); }

    std::int32_t SaveDataVersion() const { return saveDataVersion; }
    std::int32_t Coin() const { return coin; }
    std::int32_t CompleteCoin() const { return completeCoin; }
    std::int32_t Mile() const { return mile; }
    std::int32_t PlayingDays() const { return playingDays; }
    std::int32_t LoginRewardGotPlayingDays() const { return loginRewardGotPlayingDays; }

    // The date-time texts as local date-times; a text that does not parse reads as the minimum date.
    DateTime LastNetworkAvailableTime() const { return UserDateTime::Parse(lastNetworkAvailableTimeString); }
    void SetLastNetworkAvailableTime(DateTime value) { lastNetworkAvailableTimeString = UserDateTime::Format(value); }
    DateTime LastStartedTime() const { return UserDateTime::Parse(lastStartedTimeString); }
    void SetLastStartedTime(DateTime value) { lastStartedTimeString = UserDateTime::Format(value); }
    DateTime BeforeStartedTime() const { return UserDateTime::Parse(beforeStartedTimeString); }
    void SetBeforeStartedTime(DateTime value) { beforeStartedTimeString = UserDateTime::Format(value); }
    DateTime AdHideLimitTime() const { return UserDateTime::Parse(adHideLimitTimeString); }
    void SetAdHideLimitTime(DateTime value) { adHideLimitTimeString = UserDateTime::Format(value); }

    // Named integers: the i-th key owns the i-th value; new keys go to the end.
    void SetKeyValueInt(const std::u16string& key, std::int32_t value);
    std::int32_t GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue) const;
    bool ContainsKey(const std::u16string& key) const { return keyIntValuePairKeyList.IndexOf(key) >= 0; }

    // Fills this record from a record of the previous format: an empty name becomes the default name,
    // dates become texts, and the dictionary's pairs the two lists in its enumeration order.
    void ConvertToPreviousFormatUserData(const UserData& srcData);

    std::int32_t saveDataVersion = 0;
    NullableText userName;
    std::int32_t coin = 0;
    std::int32_t completeCoin = 0;
    std::int32_t mile = 0;
    NullableText lastNetworkAvailableTimeString = MinDateTimeText;
    NullableText lastStartedTimeString = MinDateTimeText;
    NullableText beforeStartedTimeString = MinDateTimeText;
    std::int32_t playingDays = 0;
    std::int32_t loginRewardGotPlayingDays = 0;
    NullableText adHideLimitTimeString = MinDateTimeText;
    List<NullableText> keyIntValuePairKeyList;
    List<std::int32_t> keyIntValuePairValueList;
};

} // namespace game
