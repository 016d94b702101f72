#pragma once
// "UserAchievements.dat": the achievement record of the previous format.
#include <memory>
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Entities/User/UserAchievement.h"

namespace game {

class UserAchievements final : public FileDaoBase<UserAchievement> {
public:
    static constexpr const char* FileNameText = "UserAchievements.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

    // The stored record, or a new empty one (not saved) when the file is missing or unreadable.
    Record Get()
    {
        Option<Record> loaded = Load();
        return loaded.IsDefined() ? loaded.Get() : std::make_shared<UserAchievement>();
    }

protected:
    void MendLoaded(UserAchievement& record) override { NilRows::Drop(record.attainDataList, FileName()); }
};

} // namespace game
