/*
 * Halves the choices of the current question and records its outcome; halving also marks the
 * question as helped and not answered right.
 */
#include "Models/KanjiSubGame/FourCharacterIdiomMean/FourCharacterIdiomMeanQuestionCondition.h"

#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {

void FourCharacterIdiomMeanQuestionCondition::SetDisableIndexForChoicesHalf(
    std::int32_t choiceCount, std::int32_t selectIndex)
{
    choiceButtonDisableIndexList.Clear();
    UsedHint();
    List<std::int32_t> excluded;
    excluded.Add(rightAnswerChoiceIndex);
    // With 4 choices, right button 1 and tapped button 3, two are to go: 3 is disabled at once,
    // left falls to 1, and one draw avoiding 1 and 3 supplies the other. An odd count rounds down,
    // so 5 choices lose 2.
    std::int32_t left = choiceCount / 2;
    if (selectIndex != -1) {
        choiceButtonDisableIndexList.Add(selectIndex);
        excluded.Add(selectIndex);
        --left;
    }
    for (; left > 0; --left) {
        const std::int32_t index = BoundedDraw::Value(0, choiceCount, excluded, "choice buttons to halve");
        choiceButtonDisableIndexList.Add(index);
        excluded.Add(index);
    }
}

void FourCharacterIdiomMeanQuestionCondition::AddQuestionAnswerList()
{
    // Takes the current values, so call it once the outcome is set and before the next question
    // overwrites them.
    questionAnswers.Add({currentQuestion, currentIndex, isRightedAnswer, currentUseHint});
}

} // namespace game
