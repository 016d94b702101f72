#pragma once
// "PersonChoicePrimeMinisterQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class PersonChoiceQuestionCondition;

class PersonChoicePrimeMinisterQuestionConditions final : public FileDaoBase<PersonChoiceQuestionCondition> {
public:
    static constexpr const char* FileNameText = "PersonChoicePrimeMinisterQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
