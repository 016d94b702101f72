#pragma once
// "UserDifficultReadStationChoiceCharangeRankings.dat": the ranking of the station names, kana choice.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserDifficultReadStationChoiceCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserDifficultReadStationChoiceCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
