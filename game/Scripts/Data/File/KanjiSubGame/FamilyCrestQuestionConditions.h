#pragma once
// "FamilyCrestQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FamilyCrestQuestionCondition;

class FamilyCrestQuestionConditions final : public FileDaoBase<FamilyCrestQuestionCondition> {
public:
    static constexpr const char* FileNameText = "FamilyCrestQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
