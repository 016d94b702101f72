#pragma once
// "UserDifficultReadKanjiChoiceCharangeRankings.dat": the ranking of the difficult kanji, kana choice.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserDifficultReadKanjiChoiceCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserDifficultReadKanjiChoiceCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
