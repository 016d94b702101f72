/*
 * Keeps the three-character writing ranking in a file of its own, with its own row type
 * ThreeCharacterIdiomWriteRankingData, so a change to the four-character ranking row does not
 * alter this class.
 */
#pragma once
// "ThreeCharacterIdiomWriteQuestionRankings.dat": the ranking of the three-character idiom writing.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/ThreeCharacterIdiomWrite/ThreeCharacterIdiomWriteRankingData.h"

namespace game {

class ThreeCharacterIdiomWriteQuestionRankings final : public RankingFileDaoBase<ThreeCharacterIdiomWriteRankingData> {
public:
    static constexpr const char* FileNameText = "ThreeCharacterIdiomWriteQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
