/*
 * Supplies FileDaoBase with the record type, the file name and a true Crypt answer. It does not
 * override MendLoaded, so it drops no nil rows itself.
 */
#pragma once
// "KanjiGameTotalPlayRecords2.dat": the sub-game play totals.
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Entities/User/KanjiGameTotalPlayRecord2.h"

namespace game {

class KanjiGameTotalRecords2 final : public FileDaoBase<KanjiGameTotalPlayRecord2> {
public:
    static constexpr const char* FileNameText = "KanjiGameTotalPlayRecords2.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
