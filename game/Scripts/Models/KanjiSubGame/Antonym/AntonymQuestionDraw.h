#pragma once
// The question draw of the antonym pairing quiz: three pairs the run has not asked yet, then a random
// order of the three pairs for the left column and, independently, for the right column. Every draw
// takes from what is left; too few pairs left is the argument error (the error popup).
#include "Framework/List.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionCondition.h"
#include "Models/KanjiSubGame/Antonym/AntonymQuestionData.h"

namespace game {

class AntonymQuestionDraw final {
public:
    AntonymQuestionDraw() = delete;

    static void SettingQuestionData(AntonymQuestionCondition& condition, const List<AntonymQuestionData>& pairs);
};

} // namespace game
