/*
 * Loads the player record and marks visits on it. Without a stored record nothing is created: Get
 * gives null and MarkStarted changes nothing.
 */
#include "Data/File/User/UserDatas2.h"

namespace game {

// The argument is ignored; both values load the same way.
UserDatas2::Record UserDatas2::Get(bool /*isCacheLoad*/)
{
    engine::Debug::Log("@@@File ##### UserDatas - UserData.Load() #####");
    Option<Record> loaded = Load();
    if (!loaded.IsDefined()) {
        engine::Debug::Log("@@@File UserDatas ロードするUserDataが無かったので、NULL");
        return nullptr;
    }
    engine::Debug::Log("@@@File UserDatas ロードしたUserData");
    return loaded.Get();
}

bool UserDatas2::MarkStarted(DateTime now)
{
    engine::Debug::Log("@@@File UserDatas MarkStarted");
    const Record record = Get();
    if (!record)
        return false;
    // Taken before the new time is set, since both the before-time and the day comparison need the
    // old value.
    const DateTime previous = record->LastStartedTime();
    record->SetBeforeStartedTime(previous);
    if (previous.Date() < now.Date())
        record->playingDays += 1;
    record->SetLastStartedTime(now);
    Save(record);
    // True means that a record was there, not that it was written: a locked save only logs.
    return true;
}

} // namespace game
