#pragma once
// "DictationQuestionConditions.dat": the suspended dictation test.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class DictationQuestionCondition;

class DictationQuestionConditions final : public FileDaoBase<DictationQuestionCondition> {
public:
    static constexpr const char* FileNameText = "DictationQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
