#include "Entities/User/UserData2.h"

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

} // namespace game
