/*
 * Binds the shared ranking storage to CrossKanjiRankingData rows by supplying a file name and a
 * true Crypt answer; loading, saving and ordering are left to RankingFileDaoBase.
 */
#pragma once
// "CrossKanjiGameRankings.dat": the ranking of the cross-kanji quiz.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiRankingData.h"

namespace game {

class CrossKanjiGameRankings final : public RankingFileDaoBase<CrossKanjiRankingData> {
public:
    static constexpr const char* FileNameText = "CrossKanjiGameRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
