/*
 * Changes the quiz state when the player halves the choices, and records a finished question as
 * its coloured captions plus the right-answer and hint flags. The record copies the flags as they
 * stand, so they must be final before it is added.
 */
#include "Models/KanjiSubGame/MaxStrokeNum/MaxStrokeNumQuestionCondition.h"

#include "Framework/TextFormat.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {

void MaxStrokeNumQuestionCondition::SetDisableIndexForChoicesHalf(std::int32_t choiceCount, std::int32_t selectIndex)
{
    isRightedAnswer = false;
    currentUseHint = true;
    choiceButtonDisableIndexList.Clear();
    List<int> omit;
    // Leaving the right button out from the start means no draw can disable it.
    omit.Add(rightAnswerChoiceIndex);
    int left = choiceCount / 2;
    // A tapped wrong button uses up one place: with 8 choices and button 3 tapped, 3 is disabled
    // and three more are drawn.
    if (selectIndex != -1 && selectIndex != rightAnswerChoiceIndex) {
        omit.Add(selectIndex);
        choiceButtonDisableIndexList.Add(selectIndex);
        --left;
    }
    for (; left > 0; --left) {
        const int index = BoundedDraw::Value(0, choiceCount, omit, "stroke quiz choice buttons");
        choiceButtonDisableIndexList.Add(index);
        omit.Add(index);
    }
}

std::u16string MaxStrokeNumQuestionCondition::ResultChoicedString() const
{
    std::u16string text;
    for (int i = 0; i < choicedStringList.Count(); ++i)
        text += i == rightAnswerChoiceIndex ? TextFormat::Format(u"<color=blue>{0}</color>", choicedStringList[i])
                                            : choicedStringList[i];
    return text;
}

void MaxStrokeNumQuestionCondition::AddQuestionAnswerList()
{
    questionAnswers.Add({ResultChoicedString(), isRightedAnswer, currentUseHint});
}

} // namespace game
