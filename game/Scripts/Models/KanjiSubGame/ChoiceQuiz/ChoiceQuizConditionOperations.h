#pragma once
// The operations that the timed choice quizzes' play states share: run and stage starts, the question
// start, the scoring of a right answer (20 points, 10 after a miss, times the gauge's bonus rate as
// bonus), a shown answer and the stage end. The play state class keeps its own fields, in its own save
// order, and names them as below; it passes its result type as ResultType.
#include <array>
#include <cstdint>
#include <memory>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Framework/EnumTraits.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"

namespace game {

// A timed choice quiz's question state: the choices open, or the answer shown and waiting for "パス".
enum class ChoiceQuizState : std::int32_t { AnswerEntry = 0, WatchedAnswer = 1 };

template <>
struct EnumTraits<ChoiceQuizState> {
    using E = ChoiceQuizState;
    static constexpr std::array entries {
        EnumEntry<E> {E::AnswerEntry, u"AnswerEntry"}, EnumEntry<E> {E::WatchedAnswer, u"WatchedAnswer"}};
};

template <class Condition>
class ChoiceQuizConditionOperations {
public:
    static constexpr std::int32_t RightScore = KanjiGameResultRecordData::cAnswerNormalCorrectScoreValue;
    static constexpr std::int32_t HintScore = KanjiGameResultRecordData::cAnswerHintCorrectScoreValue;

    const std::shared_ptr<KanjiGameResultData>& QuestionResulttData() const { return Self().questionResultData; }
    KanjiGameResultRecordData& resultRecordData() const
    {
        return *Self().questionResultData->getGameResultRecordDataClass();
    }

    // Run start.
    void SetResultStartInit(std::int32_t questionNum)
    {
        Self().questionResultData->kanjiGameStartInit(Condition::ResultType, questionNum);
    }
    // The next stage (or a stage replayed): the stage's counts and answers emptied.
    void SetResultNextStage()
    {
        Condition& c = Self();
        ++c.currentStageNo;
        c.questioningCount = 0;
        c.rightedCount = 0;
        c.questionAnswers.Clear();
        c.questionResultData->KanjiGameNextStageStartInit(Condition::ResultType);
    }
    // A new question: its time, miss and outcome cleared (so that an outcome set means this question
    // was judged right).
    void StartQuestion()
    {
        Condition& c = Self();
        c.questionPassTime = 0;
        c.isRightedAnswer = false;
        c.isQuestionTimerStopped = false;
        c.currentUseHint = false;
        c.currentUseTimerReset = false;
        ++c.questioningCount;
        c.choiceButtonDisableIndexList.Clear();
    }

    std::int32_t GetScore() const { return Self().currentUseHint ? HintScore : RightScore; }
    std::int32_t GetBonusScore(std::int32_t bonusRate) const { return GetScore() * bonusRate; }

    void RightedAnswer(std::int32_t bonusRate)
    {
        Condition& c = Mutable();
        c.isRightedAnswer = true;
        ++c.rightedCount;
        KanjiGameResultRecordData& record = resultRecordData();
        record.addPlayTime(c.questionPassTime);
        record.incrementQuestionCorrectNum();
        record.addStageClearCount(c.currentUseHint ? 0.5f : 1.0f);
        record.addGameScoreValue(GetScore());
        record.addBonusScore(GetBonusScore(bonusRate));
    }
    void WatchedAnswer()
    {
        Condition& c = Mutable();
        c.isRightedAnswer = false;
        resultRecordData().addPlayTime(c.questionPassTime);
    }
    void UseHint() { Mutable().currentUseHint = true; }

    void RecordPlayTime(float time) { resultRecordData().addPlayTime(time); }
    void RecordAddStageClearCount(float value) { resultRecordData().addStageClearCount(value); }
    void RecordAddBonusScore(std::int32_t addScore) { resultRecordData().addBonusScore(addScore); }

    // Every button but the right one disabled.
    void SetDisableIndexForWatchAnswer(std::int32_t choiceCount)
    {
        Condition& c = Mutable();
        c.choiceButtonDisableIndexList.Clear();
        for (std::int32_t i = 0; i < choiceCount; ++i)
            if (i != c.rightAnswerChoiceIndex)
                c.choiceButtonDisableIndexList.Add(i);
    }

    // Stage end: cleared at 4 clear points; the stage joins the run's totals.
    void SetFinishQuestionAnswerRecord()
    {
        KanjiGameResultRecordData& record = resultRecordData();
        record.checkKanjiGameStageCleared();
        record.calcTotalScore();
        record.addTotalPlayTime(record.PlayTime());
        record.SetClearStageNo(Self().currentStageNo + (record.IsStageCleared() ? 1 : 0) - 1);
    }

    // True when every question of the stage was answered right without a miss.
    bool IsPerfectStage() const
    {
        const Condition& c = Self();
        if (c.rightedCount != c.questionMaxCount)
            return false;
        for (const auto& answer : c.questionAnswers)
            if (answer.isUseHint)
                return false;
        return true;
    }

private:
    const Condition& Self() const { return static_cast<const Condition&>(*this); }
    Condition& Self() { return static_cast<Condition&>(*this); }
    Condition& Mutable() { return Self(); }
};

} // namespace game
