#pragma once
// "MaxStrokeNumQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class MaxStrokeNumQuestionCondition;

class MaxStrokeNumQuestionConditions final : public FileDaoBase<MaxStrokeNumQuestionCondition> {
public:
    static constexpr const char* FileNameText = "MaxStrokeNumQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
