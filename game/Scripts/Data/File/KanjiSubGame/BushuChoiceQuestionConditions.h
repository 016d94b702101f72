#pragma once
// "BushuChoiceQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class BushuChoiceQuestionCondition;

class BushuChoiceQuestionConditions final : public FileDaoBase<BushuChoiceQuestionCondition> {
public:
    static constexpr const char* FileNameText = "BushuChoiceQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
