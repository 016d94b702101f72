#pragma once
// "FourCharacterIdiomWriteQuestionScoreRecords.dat": the block best scores of four-character idiom writing.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomWriteScoreRecordData;

class FourCharacterIdiomWriteQuestionScoreRecords final : public FileDaoBase<FourCharacterIdiomWriteScoreRecordData> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomWriteQuestionScoreRecords.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
