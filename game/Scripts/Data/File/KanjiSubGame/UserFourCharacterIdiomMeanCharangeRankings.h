/*
 * Supplies the file name and Crypt answer under which idiom-from-meaning results are ranked; the
 * rows are UserQuestionResultBase, so nothing in the row type ties them to this game.
 */
#pragma once
// "UserFourCharacterIdiomMeanCharangeRankings.dat": the ranking of the idiom from meaning.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/DictationQuestion/UserQuestionResultBase.h"

namespace game {

class UserFourCharacterIdiomMeanCharangeRankings final : public RankingFileDaoBase<UserQuestionResultBase> {
public:
    static constexpr const char* FileNameText = "UserFourCharacterIdiomMeanCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
