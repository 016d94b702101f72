#pragma once
// "UserDatas.dat": the player record of the previous format. Its saves can be locked; a locked save
// only logs.
#include <memory>
#include <string>

#include "Data/File/SaveLockableFileDaoBase.h"
#include "Entities/User/UserData.h"

namespace game {

class UserDatas final : public SaveLockableFileDaoBase<UserData> {
public:
    static constexpr const char* FileNameText = "UserDatas.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

    // The stored record, or a new one (not saved) when the file is missing or unreadable.
    Record Get();
    // Counts a title-screen visit at now, as UserDatas2 does, on the stored or a new record, and saves it.
    void MarkStarted(DateTime now);
};

} // namespace game
