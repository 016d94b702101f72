#pragma once
// "DifficultReadStationQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class DifficultReadQuestionCondition;

class DifficultReadStationQuestionConditions final : public FileDaoBase<DifficultReadQuestionCondition> {
public:
    static constexpr const char* FileNameText = "DifficultReadStationQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
