#pragma once
// What the two difficult-reading play states share: the run's no-repeat history, the result record's
// run and stage starts, the scoring of a right answer (20 points and a clear point, 10 and half a
// point after help) and the stage end. Condition names its fields as below and gives its time spent
// on a question (QuestionTime) and the game types it accepts (ResultTypeOf).
#include <cstdint>
#include <memory>

#include "Commons/Enums.h"
#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Models/KanjiSubGame/Common/StageRecord.h"
#include "Models/KanjiSubGame/DifficultRead/DifficultReadQuestionAnswerHistory.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

namespace game {

template <class Condition>
class DifficultReadConditionOperations {
public:
    static constexpr std::int32_t QuestionsPerStage = 5;
    static constexpr std::int32_t AllRightBonus = 100;
    static constexpr std::int32_t RightScore = KanjiGameResultRecordData::cAnswerNormalCorrectScoreValue;
    static constexpr std::int32_t HelpedScore = KanjiGameResultRecordData::cAnswerHintCorrectScoreValue;

    const std::shared_ptr<KanjiGameResultData>& QuestionResulttData() const { return Self().questionResultData; }
    KanjiGameResultRecordData& resultRecordData() const
    {
        return *Self().questionResultData->getGameResultRecordDataClass();
    }

    void SetResultStartInit(Enums::KanjiGameType type, std::int32_t questionNum)
    {
        Self().questionResultData->kanjiGameStartInit(Condition::GetResultDataType(type), questionNum);
    }
    // The next stage (or a stage replayed): the stage's counts and answers emptied, the history kept.
    void SetResultNextStage(Enums::KanjiGameType type)
    {
        Condition& c = Self();
        ++c.currentStageNo;
        c.readQuestioningCount = 0;
        c.readQuestionRightedCount = 0;
        c.readQuestionAnswers.Clear();
        c.questionResultData->KanjiGameNextStageStartInit(Condition::GetResultDataType(type));
    }

    // Some question of the run had the current index or the current question's text.
    bool IsAsked(std::int32_t index, const std::u16string& question) const
    {
        for (const auto& entry : Self().answerHistoryList)
            if (entry.index == index || entry.question == question)
                return true;
        return false;
    }

    void UseHint() { Self().currentUseHint = true; }
    void RecordPlayTime(float time) { resultRecordData().addPlayTime(time); }
    void RecordAddStageClearCount(float value) { resultRecordData().addStageClearCount(value); }
    void RecordAddBonusScore(std::int32_t addScore) { resultRecordData().addBonusScore(addScore); }

    // The record's part of a right answer, after the base counts.
    void RecordRightAnswer(float questionTime)
    {
        const bool helped = Self().currentUseHint;
        KanjiGameResultRecordData& record = resultRecordData();
        record.addPlayTime(questionTime);
        record.incrementQuestionCorrectNum();
        record.addStageClearCount(helped ? 0.5f : 1.0f);
        record.addGameScoreValue(helped ? HelpedScore : RightScore);
    }

    // All of the stage's questions right, none with help.
    bool IsPerfectStage() const
    {
        const Condition& c = Self();
        if (c.readQuestionRightedCount != c.readQuestionMaxCount)
            return false;
        for (const auto& answer : c.readQuestionAnswers)
            if (answer->isUseHint)
                return false;
        return true;
    }

    // Stage end: the all-right bonus, cleared at 4 clear points, the stage joins the run's totals.
    void FinishStage()
    {
        if (IsPerfectStage())
            RecordAddBonusScore(AllRightBonus);
        SetFinishQuestionAnswerRecord();
    }
    void SetFinishQuestionAnswerRecord() { FinishStageRecord(resultRecordData(), Self().currentStageNo); }

protected:
    void AddHistoryEntry()
    {
        Condition& c = Self();
        c.answerHistoryList.Add({c.currentQuestion, c.currentIndex, c.isRightedAnswer});
    }

private:
    const Condition& Self() const { return static_cast<const Condition&>(*this); }
    Condition& Self() { return static_cast<Condition&>(*this); }
};

} // namespace game
