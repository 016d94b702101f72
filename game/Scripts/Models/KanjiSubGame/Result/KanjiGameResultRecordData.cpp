/*
 * Turns answer outcomes into clear points and score, and clear points into a stamp index. Each
 * game has its own pair of add methods because the outcome enumerations number their values
 * differently: 2 is a second-try success for the cross game but a wrong answer for the mismatch
 * game. The two sums are independent, so a caller that wants both calls both.
 */
#include "Models/KanjiSubGame/Result/KanjiGameResultRecordData.h"

namespace game {

void KanjiGameResultRecordData::kanjiGameStageStartInit()
{
    // The stage reset is reused here, so a new per-stage field needs adding only in
    // kanjiGameNextStageInit.
    kanjiGameNextStageInit();
    totalPlayTime = 0;
    totalScoreValue = 0;
    clearStageNo = 0;
}

void KanjiGameResultRecordData::kanjiGameNextStageInit()
{
    playTime = 0;
    questionCorrectNum = 0;
    stageClearCount = 0;
    scoreValue = 0;
    bonusScoreValue = 0;
    isStageCleared = false;
}

// A full success counts 1 and a hint or second try a half; other outcomes add nothing. Three full
// and two half answers give 4.0, which just reaches StageClearLine. Halves are exact in float, so
// such sums compare reliably with the limits.
void KanjiGameResultRecordData::addStageClearCount(CrossKanjiAnswerType answerType)
{
    if (answerType == CrossKanjiAnswerType::eNormalCorrect)
        stageClearCount += 1;
    else if (answerType == CrossKanjiAnswerType::eHintCorrect || answerType == CrossKanjiAnswerType::eSecondCorrect)
        stageClearCount += 0.5f;
}

void KanjiGameResultRecordData::addMismatchKanjiQuizStageClearCount(MismatchKanjiAnswerType answerType)
{
    if (answerType == MismatchKanjiAnswerType::eNormalCorrect)
        stageClearCount += 1;
    else if (answerType == MismatchKanjiAnswerType::eSecondCorrect)
        stageClearCount += 0.5f;
}

void KanjiGameResultRecordData::addFourIdiomKanjiQuizStageClearCount(FourIdiomKanjiAnswerType answerType)
{
    if (answerType == FourIdiomKanjiAnswerType::eNormalCorrect)
        stageClearCount += 1;
    else if (answerType == FourIdiomKanjiAnswerType::eSecondCorrect)
        stageClearCount += 0.5f;
}

// No half point here, as the outcome type has no value for a hint or second try.
void KanjiGameResultRecordData::addIdiomWriteQuizStageClearCount(IdiomWriteAnswerType answerType)
{
    if (answerType == IdiomWriteAnswerType::eNormalCorrect)
        stageClearCount += 1;
}

void KanjiGameResultRecordData::addBushuKanjiWriteQuizStageClearCount(BushuKanjiWriteAnswerType answerType)
{
    if (answerType == BushuKanjiWriteAnswerType::eNormalCorrect)
        stageClearCount += 1;
    else if (answerType == BushuKanjiWriteAnswerType::eHintCorrect)
        stageClearCount += 0.5f;
}

// Fixed points for both grades: three full and two half answers add 3 * 20 + 2 * 10 = 80.
void KanjiGameResultRecordData::addGameScoreValue(CrossKanjiAnswerType answerType)
{
    if (answerType == CrossKanjiAnswerType::eNormalCorrect)
        scoreValue += cAnswerNormalCorrectScoreValue;
    else if (answerType == CrossKanjiAnswerType::eHintCorrect || answerType == CrossKanjiAnswerType::eSecondCorrect)
        scoreValue += cAnswerHintCorrectScoreValue;
}

// The caller supplies the points of a second-try success; anotherScore is ignored for every other
// outcome.
void KanjiGameResultRecordData::AddMismatchKanjiQuizGameScoreValue(
    MismatchKanjiAnswerType answerType, std::int32_t anotherScore)
{
    if (answerType == MismatchKanjiAnswerType::eNormalCorrect)
        scoreValue += cAnswerNormalCorrectScoreValue;
    else if (answerType == MismatchKanjiAnswerType::eSecondCorrect)
        scoreValue += anotherScore;
}

void KanjiGameResultRecordData::AddFourIdiomKanjiQuizGameScoreValue(
    FourIdiomKanjiAnswerType answerType, std::int32_t anotherScore)
{
    if (answerType == FourIdiomKanjiAnswerType::eNormalCorrect)
        scoreValue += cAnswerNormalCorrectScoreValue;
    else if (answerType == FourIdiomKanjiAnswerType::eSecondCorrect)
        scoreValue += anotherScore;
}

// The unnamed second parameter is unused and keeps the signature in line with the other quiz score
// methods.
void KanjiGameResultRecordData::AddIdiomWriteQuizGameScoreValue(IdiomWriteAnswerType answerType, std::int32_t)
{
    if (answerType == IdiomWriteAnswerType::eNormalCorrect)
        scoreValue += cAnswerNormalCorrectScoreValue;
}

// Here anotherScore pays for a success with a hint, the middle grade of this game.
void KanjiGameResultRecordData::AddBushuKanjiWriteQuizGameScoreValue(
    BushuKanjiWriteAnswerType answerType, std::int32_t anotherScore)
{
    if (answerType == BushuKanjiWriteAnswerType::eNormalCorrect)
        scoreValue += cAnswerNormalCorrectScoreValue;
    else if (answerType == BushuKanjiWriteAnswerType::eHintCorrect)
        scoreValue += anotherScore;
}

std::int32_t KanjiGameResultRecordData::stampImageIndex(bool isChallenge) const
{
    const float c = stageClearCount;
    // Limits are tested from the top down, so the first match wins: 4.5 points give 2, and 5 or
    // more give 0.
    std::int32_t even = -1;
    if (c >= 5.0f)
        even = 0;
    else if (c >= 4.0f)
        even = 2;
    else if (c >= 3.0f)
        even = 4;
    else if (c >= 2.0f)
        even = 6;
    else if (c >= 1.0f)
        even = 8;
    // Must come before the odd step, or a practice play below one point would get -1 + 1 = 0, a
    // valid index.
    if (even < 0)
        return -1;
    return isChallenge ? even : even + 1;
}

std::int32_t KanjiGameResultRecordData::StampImageIndexSP(std::int32_t questionNum, std::int32_t correctNum)
{
    // Tested before the division, so 0 of 0 returns 1 and does not reach it.
    if (correctNum == questionNum)
        return 1;
    // The casts avoid integer division, which would turn 8 of 10 into 0. As floats, 8 of 10 gives
    // 3, 5 of 10 gives 5, 3 of 10 gives 7 and 2 of 10 gives -1.
    const float rate = static_cast<float>(correctNum) / static_cast<float>(questionNum);
    if (rate >= 0.75f)
        return 3;
    if (rate >= 0.5f)
        return 5;
    if (rate >= 0.25f)
        return 7;
    return -1;
}

} // namespace game
