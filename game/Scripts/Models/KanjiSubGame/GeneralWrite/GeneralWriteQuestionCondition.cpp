/*
 * Draws warlord questions from the stage's third, books score and time for each answer, and
 * empties the history when a new third begins. Both answer methods measure from startQuestionTime,
 * so it must be set when the question starts.
 */
#include "Models/KanjiSubGame/GeneralWrite/GeneralWriteQuestionCondition.h"

#include "Models/KanjiSubGame/Common/BoundedDraw.h"
#include "Time/Time.h"
#include "Utility/AppUtility.h"

namespace game {

std::int32_t GeneralWriteQuestionCondition::ThirdOfStage(std::int32_t stageNo)
{
    return stageNo < 7 ? 0 : stageNo < 13 ? 1 : 2;
}

void GeneralWriteQuestionCondition::DrawQuestionIndex(std::int32_t listSize)
{
    const std::int32_t third = listSize / 3;
    const std::int32_t first = ThirdOfStage(currentStageNo) * third;
    // The history count can stand for the questions used in this third only because
    // SetResultNextStage clears it between thirds.
    AppUtility::CheckRandRangeAndOmitListCount(first, first + third, answerHistoryList.Count());
    // Draws an offset and adds first: with 100 questions at stage 8, third is 33 and offset 5
    // gives index 38.
    currentIndex = first + BoundedDraw::Index(
                               third, [&](int i) { return !HasAskedIndex(first + i); }, "warlord questions");
}

void GeneralWriteQuestionCondition::RightedAnswer(float answerTime)
{
    DictationQuestionConditionBase::RightedAnswer(answerTime);
    // answerTime is a clock reading, not a duration, hence the subtraction.
    RecordRightAnswer(answerTime - startQuestionTime, RightScore);
}

void GeneralWriteQuestionCondition::WatchedAnswer()
{
    DictationQuestionConditionBase::WatchedAnswer();
    RecordPlayTime(engine::Time::time() - startQuestionTime);
}

void GeneralWriteQuestionCondition::SetResultNextStage()
{
    StartNextStageCounts();
    if (currentStageNo == 7 || currentStageNo == 13)
        answerHistoryList.Clear();
}

} // namespace game
