#pragma once
// "KanjiGameTotalPlayRecords.dat": the sub-game play totals of the previous format.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class KanjiGameTotalPlayRecord;

class KanjiGameTotalRecords final : public FileDaoBase<KanjiGameTotalPlayRecord> {
public:
    static constexpr const char* FileNameText = "KanjiGameTotalPlayRecords.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
