/*
 * Draws the next crest of a run and then captions the buttons with its name and wrong names from
 * the same list.
 */
#include "Models/KanjiSubGame/FamilyCrest/FamilyCrestQuestionDraw.h"

#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

namespace game {

void FamilyCrestQuestionDraw::SettingQuestionData(FamilyCrestQuestionCondition& condition,
    const List<std::shared_ptr<FamilyCrestQuestion>>& crests, std::int32_t choiceNum)
{
    condition.currentIndex = BoundedDraw::Value(0, crests.Count(), condition.questionedIndexList, "family crests");
    // Entered at once so that no later draw of the run repeats this crest.
    condition.questionedIndexList.Add(condition.currentIndex);
    condition.currentQuestion = crests[condition.currentIndex];

    condition.rightAnswerChoiceIndex = GameRandom::Range(0, choiceNum);
    condition.choicedStringList.Clear();
    // Names are compared instead of indices, since two crests sharing a name would give two right
    // buttons. With the right button at 1 of 3, this list grows as right, A, B while the captions
    // read A, right, B.
    List<std::u16string> names;
    names.Add(condition.currentQuestion->KanjiString());
    for (std::int32_t i = 0; i < choiceNum; ++i) {
        if (i == condition.rightAnswerChoiceIndex) {
            condition.choicedStringList.Add(condition.currentQuestion->KanjiString());
            continue;
        }
        const std::int32_t other = BoundedDraw::Index(
            crests.Count(), [&](int k) { return crests[k] && !names.Contains(crests[k]->KanjiString()); },
            "family crest names");
        names.Add(crests[other]->KanjiString());
        condition.choicedStringList.Add(crests[other]->KanjiString());
    }
}

} // namespace game
