#include "Entities/User/UserData2.h"

#include "Entities/User/UserData.h"
#include "Framework/Storage/File/StorageLog.h"
#include "Text/Utf.h"

namespace game {

void UserData2::SetKeyValueInt(const std::u16string& key, std::int32_t value)
{
    const int index = keyIntValuePairKeyList.IndexOf(key);
    if (index < 0) {
        keyIntValuePairKeyList.Add(key);
        keyIntValuePairValueList.Add(value);
        return;
    }
    while (keyIntValuePairValueList.Count() <= index)
        keyIntValuePairValueList.Add(0);
    keyIntValuePairValueList.Set(index, value);
}

std::int32_t UserData2::GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue) const
{
    const int index = keyIntValuePairKeyList.IndexOf(key);
    if (index < 0 || index >= keyIntValuePairValueList.Count())
        return defaultValue;
    return keyIntValuePairValueList[index];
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
    SetLastNetworkAvailableTime(srcData.lastNetworkAvailableTime);
    SetLastStartedTime(srcData.lastStartedTime);
    SetBeforeStartedTime(srcData.beforeStartedTime);
    SetAdHideLimitTime(srcData.adHideLimitTime);
    StorageLog::Info("@@@ ConvertToPreviousFormatUserData coin:" + std::to_string(coin) +
        " completeCoin:" + std::to_string(completeCoin));
    keyIntValuePairKeyList.Clear();
    keyIntValuePairValueList.Clear();
    if (!srcData.keyValueIntPairs)
        return;
    StorageLog::Info("@@@ ConvertToPreviousFormatUserData pairs:" + std::to_string(srcData.keyValueIntPairs->Count()));
    srcData.keyValueIntPairs->ForEach([&](const std::u16string& key, std::int32_t value) {
        StorageLog::Info("@@@ ConvertToPreviousFormatUserData " + engine::ToUtf8(key) + ":" + std::to_string(value));
        keyIntValuePairKeyList.Add(key);
        keyIntValuePairValueList.Add(value);
    });
}

} // namespace game
