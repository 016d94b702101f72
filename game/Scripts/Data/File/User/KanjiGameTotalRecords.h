#pragma once
// "KanjiGameTotalPlayRecords.dat": the sub-game play totals of the previous format. An entry's position
// is its game, so nil entries stay in place (the conversion makes a fresh entry of each).
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Entities/User/KanjiGameTotalPlayRecord.h"

namespace game {

class KanjiGameTotalRecords final : public FileDaoBase<KanjiGameTotalPlayRecord> {
public:
    static constexpr const char* FileNameText = "KanjiGameTotalPlayRecords.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
