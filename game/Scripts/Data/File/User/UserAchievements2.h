#pragma once
// "UserAchievements2.dat": the achievement record.
#include <memory>
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Entities/User/UserAchievement2.h"

namespace game {

class UserAchievements2 final : public FileDaoBase<UserAchievement2> {
public:
    static constexpr const char* FileNameText = "UserAchievements2.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

    // The stored record, or a new empty one (not saved) when the file is missing or unreadable.
    Record Get()
    {
        Option<Record> loaded = Load();
        return loaded.IsDefined() ? loaded.Get() : std::make_shared<UserAchievement2>();
    }

protected:
    void MendLoaded(UserAchievement2& record) override { NilRows::Drop(record.attainDataList, FileName()); }
};

} // namespace game
