#pragma once
// "PersonChoiceShogunQuestionContinueConditions.dat": the state kept for the result screen's continue.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class PersonChoiceQuestionCondition;

class PersonChoiceShogunQuestionContinueConditions final : public FileDaoBase<PersonChoiceQuestionCondition> {
public:
    static constexpr const char* FileNameText = "PersonChoiceShogunQuestionContinueConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
