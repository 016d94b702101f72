/*
 * Keeps the running state of one dictation test: it counts questions, right answers and erasures,
 * records each result, and moves the level. The total test moves by runs of right or watched
 * answers, the write and read tests by the block table. StartQuestion and RightedAnswer feed the
 * block counters that ChangeNextQuestionLevel uses up, so ResetLevel has to come before the first
 * question. Miles and coins are worked out from the points on request and not stored.
 */
#include "Entities/DictationQuestion/DictationQuestionCondition.h"

#include <algorithm>
#include <cstdlib>

#include "Entities/DictationQuestion/DictationQuestionBlockData.h"
#include "Framework/GameLog.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"

namespace game {

namespace {

int CategoryNumber(Enums::Category category) { return static_cast<int>(category); }

} // namespace

void DictationQuestionCondition::StartQuestion(Enums::DictationQuestionMode mode)
{
    DictationQuestionConditionBase::StartQuestion(mode);
    currentUseEraseCount = 0;
    // Counted at the start, so the count is already 3 while the third question is being answered.
    blockQuestionCount += 1;
}

void DictationQuestionCondition::RightedAnswer(float answerTime)
{
    blockRightAnswerCount += 1;
    // Erasures count here only when their question ends in a right answer.
    useEraseAtRightAnswerCount += currentUseEraseCount;
    DictationQuestionConditionBase::RightedAnswer(answerTime);
}

void DictationQuestionCondition::UseErase()
{
    useEraseCount += 1;
    currentUseEraseCount += 1;
}

// Copies the current fields, so it must run once the result is set and before
// ChangeNextQuestionLevel moves currentLevel.
void DictationQuestionCondition::AddAnswerHistory()
{
    auto history = std::make_shared<DictationQuestionAnswerHistory>();
    history->mode = currentMode;
    history->level = currentLevel;
    history->index = currentIndex;
    history->isRightAnswer = isRightedAnswer;
    answerHistoryList.Add(std::move(history));
}

bool DictationQuestionCondition::IsDupricateQuestion(bool isSet)
{
    // An index identifies a question only within one mode and level file, so levels are compared
    // after conversion to their file index.
    const std::int32_t file = DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(currentLevel);
    for (const auto& history : answerHistoryList) {
        if (!history || history->mode != currentMode ||
            DictationQuestionTransactionService::ConvertLevelToJsonLevelIndex(history->level) != file)
            continue;
        // A set is three neighbouring indices: 6, 7 and 8 all divide to 2.
        if (isSet ? history->index / 3 == currentIndex / 3 : history->index == currentIndex)
            return true;
    }
    return false;
}

std::int32_t DictationQuestionCondition::RememberPoint100() const
{
    // Scales 80 points to 100; the 64-bit product cannot overflow.
    return CeilingDivide(std::int64_t {100} * rememberPoint, 80);
}

// Each test relies on those above it having failed: 79 gives 12, 80 gives 14, and only exactly 100
// gives 16.
std::int32_t DictationQuestionCondition::MileOfScore(std::int32_t score)
{
    if (score == 100)
        return 16;
    if (score > 79)
        return 14;
    if (score > 59)
        return 12;
    if (score > 39)
        return 10;
    return score > 19 ? 8 : 0;
}

// In the total test, 85 points and a rememberPoint of 64 (scaled to 80) pay 14 + 14 = 28.
// Categories 3 and 4 pay one mile per right answer.
std::int32_t DictationQuestionCondition::RewardMile() const
{
    const int number = CategoryNumber(category);
    if (number >= 0 && number <= 2) {
        std::int32_t miles = MileOfScore(Point());
        if (category == Enums::Category::TotalQuestion)
            miles += MileOfScore(RememberPoint100());
        return miles;
    }
    return number == 3 || number == 4 ? TotalRightAnswerCount() : 0;
}

std::int32_t DictationQuestionCondition::RewardCoin() const
{
    if (CategoryNumber(category) > 2)
        return 0;
    // In the total test, 85 points and a scaled memory score of 40 give 2 + 1 = 3 coins.
    const auto coinsOf = [](std::int32_t score) { return score >= 80 ? 2 : (score >= 40 ? 1 : 0); };
    std::int32_t coins = coinsOf(Point());
    if (category == Enums::Category::TotalQuestion)
        coins += coinsOf(RememberPoint100());
    return coins;
}

WriteQuestionScreen::Mode DictationQuestionCondition::GetControllMode() const
{
    return currentMode == Enums::DictationQuestionMode::Write ? WriteQuestionScreen::Mode::KanjiWriteQuestion
                                                              : WriteQuestionScreen::Mode::KanjiReadQuestion;
}

void DictationQuestionCondition::ResetLevel()
{
    GameLog::Log(u"ResetLevel");
    // The total test does not use the block counters, so they are left alone.
    if (category == Enums::Category::TotalQuestion) {
        currentLevel = TotalTestStartLevel;
    } else {
        blockQuestionCount = 0;
        blockRightAnswerCount = 0;
        blockIndex = 0;
        currentLevel = DictationQuestionBlockData::BlockList[0].level;
    }
    currentAnswerIndex = 0;
    isRightedAnswer = false;
    useWatchAnswerChainCount = 0;
    rightedChainCount = 0;
}

const DictationQuestionBlock& DictationQuestionCondition::CurrentBlock() const
{
    // blockIndex is a field of the suspend file, so its range is checked before the table is read.
    if (blockIndex < 0 || blockIndex >= DictationQuestionBlockData::BlockCount) {
        GameLog::Warning(u"blockIndex {0} outside the block table; block 0 is used", blockIndex);
        return DictationQuestionBlockData::BlockList[0];
    }
    return DictationQuestionBlockData::BlockList[static_cast<std::size_t>(blockIndex)];
}

bool DictationQuestionCondition::ChangeNextQuestionLevel()
{
    const std::int32_t old = currentLevel;
    std::int32_t next = old;
    const int number = CategoryNumber(category);
    if (category == Enums::Category::TotalQuestion) {
        // Two right answers in a row raise level 4 to 5. The runs are not reset here, so a third
        // one raises it again.
        if (isRightedAnswer)
            next = rightedChainCount > 1 ? old + 1 : old;
        else
            next = useWatchAnswerChainCount > 1 ? old - 1 : old;
    } else if ((number == 1 || number == 2) && blockQuestionCount >= 3) {
        // The clamp keeps the nextRoot index within 0 to 3. From block 0, 2 right answers take
        // entry 1, which is block 2 at level 6.
        const std::int32_t rights = std::clamp(blockRightAnswerCount, 0, 3);
        blockIndex = CurrentBlock().nextRoot[static_cast<std::size_t>(3 - rights)];
        next = DictationQuestionBlockData::BlockList[static_cast<std::size_t>(blockIndex)].level;
        // Without this reset the next question would make the count 4 and move the block again.
        blockQuestionCount = 0;
        blockRightAnswerCount = 0;
    }
    currentLevel = std::clamp(next, 0, 10);
    // False does not mean that the block stayed: going from block 8 to 12 keeps level 10.
    return currentLevel != old;
}

// Applies the level move of the last question before recording it. Calling ChangeNextQuestionLevel
// for that question as well could move the level twice.
void DictationQuestionCondition::FixReadLastLevel()
{
    ChangeNextQuestionLevel();
    readQuestionLastLevel = currentLevel;
}

// The same for the write part, with the same limit of one move per question.
void DictationQuestionCondition::FixWriteLastLevel()
{
    ChangeNextQuestionLevel();
    writeQuestionLastLevel = currentLevel;
}

} // namespace game
