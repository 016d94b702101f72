#pragma once
// "MismatchKanjiQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class MismatchKanjiQuestionCondition;

class MismatchKanjiQuestionConditions final : public FileDaoBase<MismatchKanjiQuestionCondition> {
public:
    static constexpr const char* FileNameText = "MismatchKanjiQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
