/*
 * Loads the player record, or makes a fresh one, and marks visits on it, adding a playing day when
 * the date has moved forward since the last visit.
 */
#include "Data/File/User/UserDatas.h"

namespace game {

UserDatas::Record UserDatas::Get()
{
    Option<Record> loaded = Load();
    return loaded.IsDefined() ? loaded.Get() : std::make_shared<UserData>();
}

void UserDatas::MarkStarted(DateTime now)
{
    engine::Debug::Log("@@@File UserDatas MarkStarted");
    const Record record = Get();
    record->beforeStartedTime = record->lastStartedTime;
    // Must run before lastStartedTime is overwritten. Only dates count: 23:59 followed by 00:01
    // adds a day.
    if (record->lastStartedTime.Date() < now.Date())
        record->playingDays += 1;
    record->lastStartedTime = now;
    Save(record);
}

} // namespace game
