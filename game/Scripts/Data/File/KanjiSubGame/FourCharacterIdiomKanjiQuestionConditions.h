#pragma once
// "FourCharacterIdiomKanjiQuestionConditions.dat": the suspended game (resume state).
#include <string>

#include "Data/File/FileDaoBase.h"

namespace game {

// Defined with its game; include its header before constructing this object.
class FourCharacterIdiomKanjiCondition;

class FourCharacterIdiomKanjiQuestionConditions final : public FileDaoBase<FourCharacterIdiomKanjiCondition> {
public:
    static constexpr const char* FileNameText = "FourCharacterIdiomKanjiQuestionConditions.dat";

    bool Crypt() const override { return true; }
    std::string FileName() const override { return FileNameText; }
};

} // namespace game
