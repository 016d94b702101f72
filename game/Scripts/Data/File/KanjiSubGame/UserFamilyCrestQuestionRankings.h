/*
 * Points the common UserQuestionResultBase ranking storage at the family crest file; FileName
 * builds a new string from the constant per call, so callers own the result.
 */
#pragma once
// "UserFamilyCrestQuestionRankings.dat": the ranking of the family crests.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserFamilyCrestQuestionRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserFamilyCrestQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
