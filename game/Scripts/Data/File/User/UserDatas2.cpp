#include "Data/File/User/UserDatas2.h"

namespace game {

UserDatas2::Record UserDatas2::Get(bool /*isCacheLoad*/)
{
    StorageLog::Info("@@@File ##### UserDatas - UserData.Load() #####");
    Option<Record> loaded = Load();
    if (!loaded.IsDefined()) {
        StorageLog::Info("@@@File UserDatas ロードするUserDataが無かったので、NULL");
        return nullptr;
    }
    StorageLog::Info("@@@File UserDatas ロードしたUserData");
    return loaded.Get();
}

bool UserDatas2::MarkStarted(DateTime now)
{
    StorageLog::Info("@@@File UserDatas MarkStarted");
    const Record record = Get();
    if (!record)
        return false;
    const DateTime previous = record->LastStartedTime();
    record->SetBeforeStartedTime(previous);
    if (previous.Date() < now.Date())
        record->playingDays += 1;
    record->SetLastStartedTime(now);
    Save(record);
    return true;
}

} // namespace game
