/*
 * Stores MismatchKanjiRankingData rows through RankingFileDaoBase, which learns the file and the
 * Crypt setting from the two overrides; changing either one affects files already written.
 */
#pragma once
// "MismatchKanjiGameRankings.dat": the ranking of the mismatch-kanji quiz.
#include <string>

#include "Data/File/RankingFileDaoBase.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiRankingData.h"

namespace game {

class MismatchKanjiGameRankings final : public RankingFileDaoBase<MismatchKanjiRankingData> {
public:
    static constexpr const char* FileNameText = "MismatchKanjiGameRankings.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
