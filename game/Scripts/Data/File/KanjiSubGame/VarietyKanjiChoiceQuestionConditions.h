#pragma once
// "VarietyKanjiChoiceQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class DifficultReadChoiceQuestionCondition;

class VarietyKanjiChoiceQuestionConditions final : public FileDaoBase<DifficultReadChoiceQuestionCondition> {
public:
    static constexpr const char* FileNameText = "VarietyKanjiChoiceQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
