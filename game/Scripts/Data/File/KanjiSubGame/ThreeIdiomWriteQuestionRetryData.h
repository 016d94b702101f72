#pragma once
// "ThreeCharacterIdiomWriteQuestionRetryData.dat": the snapshot taken at a stage start (retry state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class ThreeCharacterIdiomWriteCondition;

class ThreeIdiomWriteQuestionRetryData final : public FileDaoBase<ThreeCharacterIdiomWriteCondition> {
public:
    static constexpr const char* FileNameText = "ThreeCharacterIdiomWriteQuestionRetryData.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
