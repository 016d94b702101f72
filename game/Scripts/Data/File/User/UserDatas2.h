#pragma once
// "UserDatas2.dat": the player record. Its saves can be locked; a locked save only logs.
#include <string>

#include "Data/File/SaveLockableFileDaoBase.h"
#include "Entities/User/UserData2.h"
#include "Entities/User/UserDateTime.h"

namespace game {

class UserDatas2 final : public SaveLockableFileDaoBase<UserData2> {
public:
    static constexpr const char* FileNameText = "UserDatas2.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

    // The stored record (the cached object), or null when nothing can be loaded.
    Record Get(bool isCacheLoad = true);
    // Counts a title-screen visit at now on the stored record and saves it; false without one.
    bool MarkStarted(DateTime now);
};

} // namespace game
