/*
 * Ranks prime minister quiz results in a file separate from the shogun and yokozuna ones; all
 * three use UserQuestionResultBase rows, so a swapped file name would still compile.
 */
#pragma once
// "UserPersonChoicePrimeMinisterCharangeRankings.dat": the ranking of the prime ministers.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserPersonChoicePrimeMinisterCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserPersonChoicePrimeMinisterCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
