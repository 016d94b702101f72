#pragma once
// "AntonymQuestionContinueConditions.dat": the state kept for the result screen's continue.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class AntonymQuestionCondition;

class AntonymQuestionContinueConditions final : public FileDaoBase<AntonymQuestionCondition> {
public:
    static constexpr const char* FileNameText = "AntonymQuestionContinueConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
