/*
 * Binds UserTotalQuestionResult to its own save file; the ranking base supplies the behaviour, and
 * the overrides supply the file name and the cipher choice.
 */
#pragma once
// "UserTotalQuestionResults.dat": the ranking of the total test.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserTotalQuestionResult.h"

namespace game {

class UserTotalQuestionResults final : public RankingFileDaoBase<UserTotalQuestionResult> {
public:
    static constexpr const char* FileNameText = "UserTotalQuestionResults.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
