/*
 * Keeps the score, history checks and difficulty of a tour run on top of the shared dictation
 * state. The answer methods let the base class count first and then record time and points. The
 * repeat checks compare the current question with answerHistoryList, so currentIndex and
 * currentQuestion must be set before they are asked.
 */
#include "Models/KanjiSubGame/AroundJapan/AroundJapanQuestionCondition.h"

#include "Models/DictationQuestion/WriteQuestion.h"
#include "Time/Time.h"

namespace game {

namespace {
std::u16string AnswerWord(const std::u16string& question)
{
    WriteQuestion record;
    record.SetQuestion(question);
    return record.KanjiString();
}
} // namespace

// Rounding up keeps a full stage at 100 or more: 5 questions give 20 each, 3 give 34 each.
std::int32_t AroundJapanQuestionCondition::OneScoreValue() const { return CeilingDivide(100, writeQuestionMaxCount); }

void AroundJapanQuestionCondition::RightedAnswer(float answerTime)
{
    DictationQuestionConditionBase::RightedAnswer(answerTime);
    // answerTime is a clock reading, so the start time is subtracted to get the seconds taken.
    RecordRightAnswer(answerTime - startQuestionTime, OneScoreValue());
}

void AroundJapanQuestionCondition::WatchedAnswer()
{
    DictationQuestionConditionBase::WatchedAnswer();
    RecordPlayTime(engine::Time::time() - startQuestionTime);
}

bool AroundJapanQuestionCondition::IsAsked(std::int32_t index, const std::u16string& question) const
{
    for (const auto& entry : answerHistoryList)
        if (entry.index == index || entry.question == question)
            return true;
    return false;
}

// The flag has no effect here; both values give the same check.
bool AroundJapanQuestionCondition::IsDupricateQuestion(bool) { return IsAsked(currentIndex, currentQuestion); }

bool AroundJapanQuestionCondition::IsDupricateQuestionKanjiString() const
{
    const std::u16string word = AnswerWord(currentQuestion);
    for (const auto& entry : answerHistoryList)
        if (AnswerWord(entry.question) == word)
            return true;
    return false;
}

void AroundJapanQuestionCondition::SetResultNextStage()
{
    // The stage number is read before StartNextStageCounts; a practice run keeps its chosen
    // difficulty.
    if (category == Enums::AroundJapanCategory::Charange) {
        if (currentStageNo == 10)
            difficulty = Enums::Difficulty::Middle;
        else if (currentStageNo == 20)
            difficulty = Enums::Difficulty::Advanced;
    }
    StartNextStageCounts();
}

} // namespace game
