#pragma once
// The question draw of the maximum-stroke-number quiz: a right kanji of the stage's stroke count that
// the current count has not asked yet, and distinct distractors of one stroke fewer. Both draw from
// what is left; nothing left is the argument error (the error popup), never an endless redraw.
#include "Framework/List.h"
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionCondition.h"
#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumKanjiStageDataList.h"
#include "Models/KanjiSubGame/MaxStrokeNum/StrokeNumQuestion.h"

namespace game {

class MaxStrokeNumQuestionDraw final {
public:
    MaxStrokeNumQuestionDraw() = delete;

    // Sets the right kanji (its index, the asked list of its count) and the captions of the row's
    // choices, the right one at a random button. A missing stroke count raises the argument error.
    static void SettingQuestionData(MaxStrokeNumQuestionCondition& condition, const List<StrokeNumQuestion>& questions,
        const StrokeNumKanjiQuestionStageData& row);

    // The list of kanji with that many strokes; the argument error when there is none.
    static const StrokeNumQuestion& ListOf(const List<StrokeNumQuestion>& questions, std::int32_t strokeNum);
};

} // namespace game
