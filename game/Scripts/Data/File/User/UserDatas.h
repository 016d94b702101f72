#pragma once
// "UserDatas.dat": the player record of the previous format.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class UserData;

class UserDatas final : public FileDaoBase<UserData> {
public:
    static constexpr const char* FileNameText = "UserDatas.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
