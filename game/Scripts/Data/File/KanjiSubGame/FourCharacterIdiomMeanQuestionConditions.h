#pragma once
// "FourCharacterIdiomMeanQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomMeanQuestionCondition;

class FourCharacterIdiomMeanQuestionConditions final : public FileDaoBase<FourCharacterIdiomMeanQuestionCondition> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomMeanQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
