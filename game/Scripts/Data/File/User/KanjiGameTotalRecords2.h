#pragma once
// "KanjiGameTotalPlayRecords2.dat": the sub-game play totals.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class KanjiGameTotalPlayRecord2;

class KanjiGameTotalRecords2 final : public FileDaoBase<KanjiGameTotalPlayRecord2> {
public:
    static constexpr const char* FileNameText = "KanjiGameTotalPlayRecords2.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
