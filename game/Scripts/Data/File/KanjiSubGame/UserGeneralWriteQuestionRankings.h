/*
 * Holds the general writing ranking as UserQuestionResultBase rows, unlike the idiom writing
 * rankings, which have row types of their own; storage work stays in RankingFileDaoBase.
 */
#pragma once
// "UserGeneralWriteQuestionRankings.dat": the ranking of the general writing.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserGeneralWriteQuestionRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserGeneralWriteQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
