#pragma once
// "FourCharacterIdiomMeanQuestionContinueConditions.dat": the state kept for the result screen's continue.
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomMeanQuestionCondition;

class FourCharacterIdiomMeanQuestionContinueConditions final
    : public FileDaoBase<FourCharacterIdiomMeanQuestionCondition> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomMeanQuestionContinueConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
