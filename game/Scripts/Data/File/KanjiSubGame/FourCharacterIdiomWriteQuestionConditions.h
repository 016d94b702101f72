#pragma once
// "FourCharacterIdiomWriteQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomWriteCondition;

class FourCharacterIdiomWriteQuestionConditions final : public FileDaoBase<FourCharacterIdiomWriteCondition> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomWriteQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
