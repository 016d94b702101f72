#pragma once
// "UserAchievements.dat": the achievement record of the previous format.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class UserAchievement;

class UserAchievements final : public FileDaoBase<UserAchievement> {
public:
    static constexpr const char* FileNameText = "UserAchievements.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
