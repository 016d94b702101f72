/*
 * Binds UserReadQuestionResult to its own save file; the ranking base does the work and takes the
 * file name and the cipher choice from the overrides.
 */
#pragma once
// "UserReadQuestionResults.dat": the ranking of the read test.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserReadQuestionResult.h"

namespace game {

class UserReadQuestionResults final : public RankingFileDaoBase<UserReadQuestionResult> {
public:
    static constexpr const char* FileNameText = "UserReadQuestionResults.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
