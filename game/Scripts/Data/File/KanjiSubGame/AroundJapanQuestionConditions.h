#pragma once
// "AroundJapanQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class AroundJapanQuestionCondition;

class AroundJapanQuestionConditions final : public FileDaoBase<AroundJapanQuestionCondition> {
public:
    static constexpr const char* FileNameText = "AroundJapanQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
