#pragma once
// "AntonymQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class AntonymQuestionCondition;

class AntonymQuestionConditions final : public FileDaoBase<AntonymQuestionCondition> {
public:
    static constexpr const char* FileNameText = "AntonymQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
