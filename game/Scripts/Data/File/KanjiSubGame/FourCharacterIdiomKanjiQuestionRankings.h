/*
 * Gives RankingFileDaoBase the row type, file name and Crypt answer for the idiom fill-in ranking;
 * the row's full definition is included here, so users need no further header to construct it.
 */
#pragma once
// "FourCharacterIdiomKanjiQuestionRankings.dat": the ranking of the four-character idiom fill-in.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/FourCharacterIdiomKanji/FourCharacterIdiomKanjiRankingData.h"

namespace game {

class FourCharacterIdiomKanjiQuestionRankings final : public RankingFileDaoBase<FourCharacterIdiomKanjiRankingData> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomKanjiQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
