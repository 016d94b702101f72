#pragma once
// "BushuKanjiWriteQuestionRankings.dat": the ranking of the kanji from a radical, writing.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/BushuKanjiWrite/BushuKanjiWriteRankingData.h"

namespace game {

class BushuKanjiWriteQuestionRankings final : public RankingFileDaoBase<BushuKanjiWriteRankingData> {
public:
    static constexpr const char* FileNameText = "BushuKanjiWriteQuestionRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
