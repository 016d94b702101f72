#pragma once
// "ThreeCharacterIdiomWriteQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class ThreeCharacterIdiomWriteCondition;

class ThreeCharacterIdiomWriteQuestionConditions final : public FileDaoBase<ThreeCharacterIdiomWriteCondition> {
public:
    static constexpr const char* FileNameText = "ThreeCharacterIdiomWriteQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
