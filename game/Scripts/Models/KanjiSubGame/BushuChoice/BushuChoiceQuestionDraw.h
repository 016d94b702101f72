#pragma once
// The question and choice draw of the radical-name quiz. The question is drawn from what the run has
// left of the level (groups not asked yet, filed under a radical, not one of the kanji whose radical
// name the quiz does not ask); nothing left is the argument error, never an endless redraw.
#include <cstdint>
#include <memory>

#include "Framework/List.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Models/KanjiSubGame/BushuChoice/BushuChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/BushuChoice/BushuNameKanjiData.h"

namespace game {

class BushuChoiceQuestionDraw final {
public:
    BushuChoiceQuestionDraw() = delete;

    // Kanji under 𠆢 whose radical the dictionaries file elsewhere: never asked.
    static bool IsExcludedKanji(const std::u16string& kanji);
    // The first radical filing the kanji, or -1.
    static std::int32_t RadicalOf(const List<BushuNameKanjiData>& radicals, const std::u16string& kanji);

    // Sets the current question (index, question, history) and the choice captions of choiceNum buttons
    // with the right one at a random button. ArgumentException when the level has no question left or
    // the radicals are fewer than the choices.
    static void SettingQuestionData(BushuChoiceQuestionCondition& condition,
        const List<std::shared_ptr<WriteQuestion>>& questions, const List<BushuNameKanjiData>& radicals,
        std::int32_t choiceNum);
};

} // namespace game
