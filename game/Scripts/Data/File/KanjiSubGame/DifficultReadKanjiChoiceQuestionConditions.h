#pragma once
// "DifficultReadKanjiChoiceQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class DifficultReadChoiceQuestionCondition;

class DifficultReadKanjiChoiceQuestionConditions final : public FileDaoBase<DifficultReadChoiceQuestionCondition> {
public:
    static constexpr const char* FileNameText = "DifficultReadKanjiChoiceQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
