/*
 * Specialises the ranking storage for the radical choice game; its row type UserQuestionResultBase
 * is shared with other rankings, so FileNameText must stay unique among them.
 */
#pragma once
// "UserBushuChoiceQuestionRankings.dat": the ranking of the radical choice.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserBushuChoiceQuestionRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserBushuChoiceQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
