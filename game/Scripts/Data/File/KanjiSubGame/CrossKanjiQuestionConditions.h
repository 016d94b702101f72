#pragma once
// "CrossKanjiQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class CrossKanjiQuestionCondition;

class CrossKanjiQuestionConditions final : public FileDaoBase<CrossKanjiQuestionCondition> {
public:
    static constexpr const char* FileNameText = "CrossKanjiQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
