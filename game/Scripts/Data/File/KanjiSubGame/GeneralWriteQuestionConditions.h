#pragma once
// "GeneralWriteQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class GeneralWriteQuestionCondition;

class GeneralWriteQuestionConditions final : public FileDaoBase<GeneralWriteQuestionCondition> {
public:
    static constexpr const char* FileNameText = "GeneralWriteQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
