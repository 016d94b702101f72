/*
 * Stores UserAroundJapanRanking rows, not the common UserQuestionResultBase, through
 * RankingFileDaoBase; the spelling "Charange" is part of the file name, so correcting it would
 * orphan saved rankings.
 */
#pragma once
// "UserAroundJapanCharangeRankings.dat": the ranking of the around-Japan challenge.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/AroundJapan/UserAroundJapanRanking.h"

namespace game {

class UserAroundJapanCharangeRankings final : public RankingFileDaoBase<UserAroundJapanRanking> {
public:
    static constexpr const char* FileNameText = "UserAroundJapanCharangeRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
