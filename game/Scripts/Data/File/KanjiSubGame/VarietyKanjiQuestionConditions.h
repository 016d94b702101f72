#pragma once
// "VarietyKanjiQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class DifficultReadQuestionCondition;

class VarietyKanjiQuestionConditions final : public FileDaoBase<DifficultReadQuestionCondition> {
public:
    static constexpr const char* FileNameText = "VarietyKanjiQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
