/*
 * Implements what differs between the two play states: the game types each accepts and where the
 * time spent on a question comes from. An answer, right or shown, goes through the shared base
 * first and then into the result record. The writing state measures from startQuestionTime, while
 * the choice state takes questionPassTime, which its StartQuestion zeroes.
 */
#include "Models/KanjiSubGame/DifficultRead/DifficultReadChoiceQuestionCondition.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionCondition.h"

#include "Framework/InvalidOperationException.h"
#include "Framework/ValueText.h"
#include "Models/DictationQuestion/ReadQuestionAnswer.h"
#include "Text/Utf.h"
#include "Time/Time.h"

namespace game {

namespace {

// Both ends of the range are accepted. The number is carried over unchanged, so the two enums must
// keep equal values for these types.
KANJI_GAME_RESULT_DATA_TYPE ResultTypeWithin(Enums::KanjiGameType type, Enums::KanjiGameType first,
    Enums::KanjiGameType last)
{
    if (type < first || type > last)
        throw InvalidOperationException(
            "This kanjiGameType is not support. " + engine::ToUtf8(ValueText::Of(type)));
    return static_cast<KANJI_GAME_RESULT_DATA_TYPE>(static_cast<std::int32_t>(type));
}

} // namespace

KANJI_GAME_RESULT_DATA_TYPE DifficultReadQuestionCondition::GetResultDataType(Enums::KanjiGameType type)
{
    return ResultTypeWithin(type, Enums::KanjiGameType::DifficultReadStation, Enums::KanjiGameType::VarietyKanji);
}

void DifficultReadQuestionCondition::RightedAnswer(float answerTime)
{
    DictationQuestionConditionBase::RightedAnswer(answerTime);
    // answerTime is a clock reading, not a duration: a question started at 12.0 and answered at
    // 15.5 records 3.5.
    RecordRightAnswer(answerTime - startQuestionTime);
}

void DifficultReadQuestionCondition::WatchedAnswer()
{
    DictationQuestionConditionBase::WatchedAnswer();
    RecordPlayTime(engine::Time::time() - startQuestionTime);
}

// The flag is ignored; a match by index or by text counts as asked.
bool DifficultReadQuestionCondition::IsDupricateQuestion(bool) { return IsAsked(currentIndex, currentQuestion); }

KANJI_GAME_RESULT_DATA_TYPE DifficultReadChoiceQuestionCondition::GetResultDataType(Enums::KanjiGameType type)
{
    return ResultTypeWithin(
        type, Enums::KanjiGameType::DifficultReadStationChoice, Enums::KanjiGameType::VarietyKanjiChoice);
}

void DifficultReadChoiceQuestionCondition::StartQuestion()
{
    DictationQuestionConditionBase::StartQuestion(Enums::DictationQuestionMode::Read);
    questionPassTime = 0;
    choiceButtonDisableIndexList.Clear();
}

void DifficultReadChoiceQuestionCondition::RightedAnswer(float answerTime)
{
    DictationQuestionConditionBase::RightedAnswer(answerTime);
    // answerTime reaches only the base; the record gets the accumulated pass time.
    RecordRightAnswer(questionPassTime);
}

void DifficultReadChoiceQuestionCondition::WatchedAnswer()
{
    DictationQuestionConditionBase::WatchedAnswer();
    RecordPlayTime(questionPassTime);
}

bool DifficultReadChoiceQuestionCondition::IsDupricateQuestion(bool) { return IsAsked(currentIndex, currentQuestion); }

void DifficultReadChoiceQuestionCondition::AddQuestionAnswerList(const std::shared_ptr<ReadQuestion>& readQuestion)
{
    auto answer = std::make_shared<ReadQuestionAnswer>();
    answer->readQuestion = readQuestion;
    // The current index and flags are copied now, so the outcome must be settled before this call;
    // IsPerfectStage later reads isUseHint from these entries.
    answer->index = currentIndex;
    answer->isRightAnswer = isRightedAnswer;
    answer->isUseHint = currentUseHint;
    readQuestionAnswers.Add(answer);
}

} // namespace game
