#pragma once
// "ThreeCharacterIdiomWriteQuestionScoreRecords.dat": the block best scores of three-character idiom writing.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomWriteScoreRecordData;

class ThreeCharacterIdiomWriteQuestionScoreRecords final : public FileDaoBase<FourCharacterIdiomWriteScoreRecordData> {
public:
    static constexpr const char* FileNameText = "ThreeCharacterIdiomWriteQuestionScoreRecords.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
