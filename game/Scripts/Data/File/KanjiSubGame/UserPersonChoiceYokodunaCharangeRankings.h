/*
 * Ranks yokozuna quiz results as UserQuestionResultBase rows; the file name spells it "Yokoduna",
 * and that exact text must stay for rankings already on disk to be found.
 */
#pragma once
// "UserPersonChoiceYokodunaCharangeRankings.dat": the ranking of the yokozuna.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserPersonChoiceYokodunaCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserPersonChoiceYokodunaCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
