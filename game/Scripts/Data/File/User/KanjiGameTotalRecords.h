#pragma once
// "KanjiGameTotalPlayRecords.dat": the sub-game play totals of the previous format.
#include <string>

#include "Data/File/FileDaoBase.h"
#include "Data/File/NilRows.h"
#include "Entities/User/KanjiGameTotalPlayRecord.h"

namespace game {

class KanjiGameTotalRecords final : public FileDaoBase<KanjiGameTotalPlayRecord> {
public:
    static constexpr const char* FileNameText = "KanjiGameTotalPlayRecords.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }

protected:
    void MendLoaded(KanjiGameTotalPlayRecord& record) override { NilRows::Drop(record.gameRecordDataList, FileName()); }
};

} // namespace game
