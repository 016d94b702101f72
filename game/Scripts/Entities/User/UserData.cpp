/*
 * Gives access to the named integers, creating their dictionary on demand.
 */
#include "Entities/User/UserData.h"

namespace game {

UserData::IntPairs& UserData::KeyValueIntPairs()
{
    if (!keyValueIntPairs)
        keyValueIntPairs = std::make_shared<IntPairs>();
    return *keyValueIntPairs;
}

std::int32_t UserData::GetKeyValueInt(const std::u16string& key, std::int32_t defaultValue)
{
    // TryGetValue may write to value, so a miss returns defaultValue itself.
    std::int32_t value = defaultValue;
    return KeyValueIntPairs().TryGetValue(key, value) ? value : defaultValue;
}

} // namespace game
