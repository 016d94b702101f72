/*
 * Handles the parts of the player record that go beyond plain field access: its named integers and
 * its filling from a UserData. Both integer calls pass the same two parallel lists to
 * KeyIntValuePairs, so those lists must only change together. The conversion overwrites the scalar
 * fields first and fills the lists last.
 */
#include "Entities/User/UserData2.h"

#include "Entities/User/KeyIntValuePairs.h"
#include "Entities/User/UserData.h"
#include "Log/Debug.h"

namespace game {

void UserData2::SetKeyValueInt(const std::u16string& key, std::int32_t value)
{
    KeyIntValuePairs::Set(keyIntValuePairKeyList, keyIntValuePairValueList, key, value);
}

std::int32_t UserData2::GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue) const
{
    return KeyIntValuePairs::Get(keyIntValuePairKeyList, keyIntValuePairValueList, key, defaultValue);
}

void UserData2::ConvertToPreviousFormatUserData(const UserData& srcData)
{
    saveDataVersion = cUserData2DataVersion;
    userName = srcData.UserName();
    coin = srcData.coin;
    completeCoin = srcData.completeCoin;
    mile = srcData.mile;
    playingDays = srcData.playingDays;
    loginRewardGotPlayingDays = srcData.loginRewardGotPlayingDays;
    // The dates go through the setters because this record keeps them as text, in the form its own
    // getters parse.
    SetLastNetworkAvailableTime(srcData.lastNetworkAvailableTime);
    SetLastStartedTime(srcData.lastStartedTime);
    SetBeforeStartedTime(srcData.beforeStartedTime);
    SetAdHideLimitTime(srcData.adHideLimitTime);
    engine::Debug::Log("@@@ ConvertToPreviousFormatUserData coin:" + std::to_string(coin) +
        " completeCoin:" + std::to_string(completeCoin));
    KeyIntValuePairs::CopyFrom(srcData.keyValueIntPairs.get(), keyIntValuePairKeyList, keyIntValuePairValueList,
        "ConvertToPreviousFormatUserData");
}

} // namespace game
