/*
 * Ties FourCharacterIdiomWriteRankingData rows to their own ranking file through two overrides
 * that the base queries; the class adds no state, so whatever an instance holds lives in
 * RankingFileDaoBase.
 */
#pragma once
// "FourCharacterIdiomWriteQuestionRankings.dat": the ranking of the four-character idiom writing.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteRankingData.h"

namespace game {

class FourCharacterIdiomWriteQuestionRankings final : public RankingFileDaoBase<FourCharacterIdiomWriteRankingData> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomWriteQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
