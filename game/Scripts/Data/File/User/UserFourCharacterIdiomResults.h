#pragma once
// "UserFourCharacterIdiomResults.dat": idiom results of the previous format; nothing reads or writes it.
#include <string>

#include "Data/File/MultiRecordFileDaoBase.h"
#include "Entities/User/UserFourCharacterIdiomResult.h"

namespace game {

class UserFourCharacterIdiomResults final : public MultiRecordFileDaoBase<UserFourCharacterIdiomResult> {
public:
    static constexpr const char* FileNameText = "UserFourCharacterIdiomResults.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
