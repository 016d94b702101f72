#pragma once
// "UserDifficultReadKanjiCharangeRankings.dat": the ranking of the difficult reading of kanji.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserDifficultReadKanjiCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserDifficultReadKanjiCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
