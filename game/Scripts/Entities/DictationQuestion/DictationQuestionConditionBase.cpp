/*
 * Keeps the running tallies of a quiz: StartQuestion opens a question and stamps its time,
 * RightedAnswer or WatchedAnswer settles it against that stamp, and Point turns the tallies into a
 * score.
 */
#include "Entities/DictationQuestion/DictationQuestionConditionBase.h"

#include "Time/Time.h"

namespace game {

void DictationQuestionConditionBase::StartQuestion(Enums::DictationQuestionMode mode)
{
    // RightedAnswer later reads this mode to choose its counter, so it has to be stored before the
    // question is answered.
    currentMode = mode;
    if (mode == Enums::DictationQuestionMode::Write)
        writeQuestioningCount += 1;
    else if (mode == Enums::DictationQuestionMode::Read)
        readQuestioningCount += 1;
    startQuestionTime = engine::Time::time();
    currentWatchAnswer = false;
    currentUseHint = false;
}

void DictationQuestionConditionBase::RightedAnswer(float answerTime)
{
    isRightedAnswer = true;
    if (currentMode == Enums::DictationQuestionMode::Write)
        writeQuestionRightedCount += 1;
    else if (currentMode == Enums::DictationQuestionMode::Read)
        readQuestionRightedCount += 1;
    rightedChainCount += 1;
    if (rightedChainCount > rightedChainCountMax)
        rightedChainCountMax = rightedChainCount;
    useWatchAnswerChainCount = 0;
    // answerTime is a moment on the same clock as startQuestionTime, not a duration: started at
    // 12.0 and answered at 15.5 adds 3.5.
    rightedProgressTotalTime += answerTime - startQuestionTime;
    AddAnswerHistory();
}

void DictationQuestionConditionBase::WatchedAnswer()
{
    currentWatchAnswer = true;
    isRightedAnswer = false;
    useWatchAnswerCount += 1;
    useWatchAnswerChainCount += 1;
    rightedChainCount = 0;
    watchAnswerProgressTotalTime += engine::Time::time() - startQuestionTime;
    AddAnswerHistory();
}

std::int32_t DictationQuestionConditionBase::Point() const
{
    const std::int32_t asked = TotalQuestionCount();
    // The 64-bit 100 keeps the product from overflowing; 2 right of 3 asked gives 200 / 3, rounded
    // up to 67.
    const std::int32_t percent = asked <= 0 ? 0 : CeilingDivide(std::int64_t {100} * TotalRightAnswerCount(), asked);
    return percent + useWatchAnswerCount - usePassCount;
}

std::int32_t DictationQuestionConditionBase::CeilingDivide(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t quotient = numerator / denominator;
    // Division truncates toward zero, which is already the ceiling of a negative quotient: -7 / 2
    // stays -3.
    const bool roundUp = numerator % denominator != 0 && (numerator < 0) == (denominator < 0);
    return static_cast<std::int32_t>(roundUp ? quotient + 1 : quotient);
}

void DictationQuestionConditionBase::InitializeStartTime() { startQuestionTime = engine::Time::time(); }

} // namespace game
