#pragma once
// The counts, scores, times and stage numbers of one sub-game run: the current stage's fields (reset
// at every stage start) and the run's totals (reset at run start), with the per-answer additions of
// each game, the stage-end steps and the stamp index of the result screen.
#include <cstdint>
#include <tuple>

#include "Commons/KANJI_GAME_RESULT_DATA_TYPE.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultAnswerTypes.h"
#include "Reflection/Fields.h"

namespace game {

class KanjiGameResultRecordData final {
public:
    using Base = engine::NoBase;
    static constexpr auto Fields()
    {
        using engine::Access;
        using engine::Field;
        using Self = KanjiGameResultRecordData;
        return std::tuple {Field {"dataType", &Self::dataType, Access::Private},
            Field {"playTime", &Self::playTime, Access::Private},
            Field {"questionCorrectNum", &Self::questionCorrectNum, Access::Private},
            Field {"stageClearCount", &Self::stageClearCount, Access::Private},
            Field {"scoreValue", &Self::scoreValue, Access::Private},
            Field {"bonusScoreValue", &Self::bonusScoreValue, Access::Private},
            Field {"totalPlayTime", &Self::totalPlayTime, Access::Private},
            Field {"totalScoreValue", &Self::totalScoreValue, Access::Private},
            Field {"clearStageNo", &Self::clearStageNo, Access::Private},
            Field {"isStageCleared", &Self::isStageCleared, Access::Private}};
    }

    static constexpr std::int32_t cAnswerNormalCorrectScoreValue = 20;
    static constexpr std::int32_t cAnswerHintCorrectScoreValue = 10;
    static constexpr float StageClearLine = 4.0f;

    // Every field but dataType to zero.
    void kanjiGameStageStartInit();
    // The six fields of the current stage to zero (not cleared).
    void kanjiGameNextStageInit();

    KANJI_GAME_RESULT_DATA_TYPE DataType() const { return dataType; }
    void SetDataType(KANJI_GAME_RESULT_DATA_TYPE value) { dataType = value; }
    float PlayTime() const { return playTime; }
    void SetPlayTime(float value) { playTime = value; }
    float TotalPlayTime() const { return totalPlayTime; }
    void SetTotalPlayTime(float value) { totalPlayTime = value; }
    std::int32_t QuestionCorrectNum() const { return questionCorrectNum; }
    void SetQuestionCorrectNum(std::int32_t value) { questionCorrectNum = value; }
    float StageClearCount() const { return stageClearCount; }
    void SetStageClearCount(float value) { stageClearCount = value; }
    bool IsStageCleared() const { return isStageCleared; }
    void SetIsStageCleared(bool value) { isStageCleared = value; }
    std::int32_t ScoreValue() const { return scoreValue; }
    void SetScoreValue(std::int32_t value) { scoreValue = value; }
    std::int32_t BonusScoreValue() const { return bonusScoreValue; }
    void SetBonusScoreValue(std::int32_t value) { bonusScoreValue = value; }
    std::int32_t TotalScoreValue() const { return totalScoreValue; }
    void SetTotalScoreValue(std::int32_t value) { totalScoreValue = value; }
    std::int32_t ClearStageNo() const { return clearStageNo; }
    void SetClearStageNo(std::int32_t value) { clearStageNo = value; }

    void addPlayTime(float addTime) { playTime += addTime; }
    void addTotalPlayTime(float nowTime) { totalPlayTime += nowTime; }
    void incrementQuestionCorrectNum() { ++questionCorrectNum; }
    void addBonusScore(std::int32_t addScore) { bonusScoreValue += addScore; }

    void addStageClearCount(CrossKanjiAnswerType answerType);
    void addStageClearCount(float addCount) { stageClearCount += addCount; }
    void addMismatchKanjiQuizStageClearCount(MismatchKanjiAnswerType answerType);
    void addFourIdiomKanjiQuizStageClearCount(FourIdiomKanjiAnswerType answerType);
    void addIdiomWriteQuizStageClearCount(IdiomWriteAnswerType answerType);
    void addBushuKanjiWriteQuizStageClearCount(BushuKanjiWriteAnswerType answerType);

    void addGameScoreValue(CrossKanjiAnswerType answerType);
    void addGameScoreValue(std::int32_t value) { scoreValue += value; }
    void AddMismatchKanjiQuizGameScoreValue(MismatchKanjiAnswerType answerType, std::int32_t anotherScore);
    void AddFourIdiomKanjiQuizGameScoreValue(FourIdiomKanjiAnswerType answerType, std::int32_t anotherScore);
    void AddIdiomWriteQuizGameScoreValue(IdiomWriteAnswerType answerType, std::int32_t anotherScore);
    void AddBushuKanjiWriteQuizGameScoreValue(BushuKanjiWriteAnswerType answerType, std::int32_t anotherScore);

    // Stage end: cleared at 4.0 clear points or more; the stage's points and bonus join the total.
    void checkKanjiGameStageCleared() { isStageCleared = stageClearCount >= StageClearLine; }
    void calcTotalScore() { totalScoreValue += scoreValue + bonusScoreValue; }

    // The stamp picture by clear points: 0, 2, 4, 6, 8 for a stage run, the odd neighbour for a
    // practice play, -1 below one point.
    std::int32_t stampImageIndex(bool isChallenge) const;
    // By the share of correct answers: 1 for all, 3, 5, 7 from three quarters, a half and a quarter, else -1.
    static std::int32_t StampImageIndexSP(std::int32_t questionNum, std::int32_t correctNum);

private:
    KANJI_GAME_RESULT_DATA_TYPE dataType = KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultTypeCrossKanji;
    float playTime = 0;
    std::int32_t questionCorrectNum = 0;
    float stageClearCount = 0;
    std::int32_t scoreValue = 0;
    std::int32_t bonusScoreValue = 0;
    float totalPlayTime = 0;
    std::int32_t totalScoreValue = 0;
    std::int32_t clearStageNo = 0;
    bool isStageCleared = false;
};

} // namespace game
