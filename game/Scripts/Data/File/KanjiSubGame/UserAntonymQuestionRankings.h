/*
 * Keeps antonym results as plain UserQuestionResultBase rows, a type other rankings use too, so
 * the file name is what separates this ranking's data from theirs.
 */
#pragma once
// "UserAntonymQuestionRankings.dat": the ranking of the antonyms.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserAntonymQuestionRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserAntonymQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
