/*
 * Chooses the text that goes with a reward: its own message if it has one, otherwise a greeting
 * built from two start times.
 */
#include "Models/LoginBonus/LoginReward.h"

#include <chrono>

#include "Managers/UserDataManager/UserDataManager.h"

namespace game {

std::u16string LoginReward::Message() const
{
    if (!message.empty())
        return message;
    const auto record = UserDataManager::Instance().UserData();
    if (!record)
        return Greeting(DateTime::Now(), DateTime::Now());
    return Greeting(record->LastStartedTime(), record->BeforeStartedTime());
}

std::u16string LoginReward::Message(const DateTime& lastStartedTime, const DateTime& beforeStartedTime) const
{
    return message.empty() ? Greeting(lastStartedTime, beforeStartedTime) : message;
}

std::u16string LoginReward::Greeting(const DateTime& lastStartedTime, const DateTime& beforeStartedTime)
{
    using Days = std::chrono::duration<double, std::ratio<86400>>;
    // Days are fractional here: 6 days 23 hours gives about 6.96 and stays below the limit of 7.
    const Days absence = std::chrono::duration_cast<Days>(lastStartedTime - beforeStartedTime);
    const int hour = lastStartedTime.Hour();
    std::u16string first;
    if (absence.count() >= 7)
        first = u"お久しぶりです、";
    else if (hour > 17 || hour < 5)
        first = u"こんばんは、";
    else if (hour < 9)
        first = u"おはようございます、";
    else
        first = u"こんにちは、";
    // Hour 17 still counts as day and 18 as evening, as in the opening above; after a long absence
    // this closing is the part that follows the hour.
    const bool daytime = hour >= 5 && hour <= 17;
    return first + (daytime ? u"今日もよろしくお願いします。" : u"今夜もよろしくお願いします。");
}

} // namespace game
