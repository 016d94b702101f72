/*
 * Ranks shogun quiz results through the shared UserQuestionResultBase storage; the name text,
 * "Charange" included, locates existing data, so renaming the class must leave that string
 * unchanged.
 */
#pragma once
// "UserPersonChoiceShogunCharangeRankings.dat": the ranking of the shoguns.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserPersonChoiceShogunCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserPersonChoiceShogunCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
