#pragma once
// What the play states of the writing games on the question screen (the tour of Japan, warlord names)
// share: the write side of the base counts per stage, the result record's run and stage starts under
// the game's one result type, a right answer's record, the all-right bonus and the stage end.
// Condition gives ResultType and the fields questionResultData, answerHistoryList, currentStageNo,
// currentQuestion.
#include <cstdint>
#include <memory>
#include <string>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Models/KanjiSubGame/Common/StageRecord.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

namespace game {

template <class Condition>
class WriteStageConditionOperations {
public:
    static constexpr std::int32_t AllRightBonus = 100;

    KanjiGameResultRecordData& resultRecordData() const
    {
        return *Self().questionResultData->getGameResultRecordDataClass();
    }
    void SetResultStartInit(std::int32_t questionNum)
    {
        Self().questionResultData->kanjiGameStartInit(Condition::ResultType, questionNum);
    }

    void RecordPlayTime(float time) { resultRecordData().addPlayTime(time); }
    void RecordAddBonusScore(std::int32_t addScore) { resultRecordData().addBonusScore(addScore); }
    // A right answer: its time, one correct answer, a clear point and its points.
    void RecordRightAnswer(float questionTime, std::int32_t score)
    {
        KanjiGameResultRecordData& record = resultRecordData();
        record.addPlayTime(questionTime);
        record.incrementQuestionCorrectNum();
        record.addStageClearCount(1.0f);
        record.addGameScoreValue(score);
    }

    bool HasAskedIndex(std::int32_t index) const
    {
        return Self().answerHistoryList.Exists([index](const auto& entry) { return entry.index == index; });
    }

    // The current question's answer is in the history already (it is the last entry).
    bool IsCurrentQuestionInHistory() const
    {
        const Condition& c = Self();
        if (c.answerHistoryList.Count() == 0)
            return false;
        const auto& last = c.answerHistoryList[c.answerHistoryList.Count() - 1];
        return last.index == c.currentIndex && last.question == c.currentQuestion;
    }

    // Stage end: 100 more when every question was right, then the record's stage end.
    void FinishStage()
    {
        Condition& c = Self();
        if (c.writeQuestionRightedCount == c.writeQuestionMaxCount)
            RecordAddBonusScore(AllRightBonus);
        FinishStageRecord(resultRecordData(), c.currentStageNo);
    }

protected:
    // The next stage's counts: stage + 1, the stage's questions and answers emptied.
    void StartNextStageCounts()
    {
        Condition& c = Self();
        ++c.currentStageNo;
        c.writeQuestioningCount = 0;
        c.writeQuestionRightedCount = 0;
        c.writeQuestionAnswers.Clear();
        c.questionResultData->KanjiGameNextStageStartInit(Condition::ResultType);
    }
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
