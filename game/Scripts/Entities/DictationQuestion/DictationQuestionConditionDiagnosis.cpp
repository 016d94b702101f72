// The diagnosis steps of the dictation play state: rating, rank, the comment draw and the titles.
#include "Entities/DictationQuestion/DictationQuestionCondition.h"

#include "Framework/GameLog.h"
#include "Framework/GameRandom.h"

namespace game {

// The rating has to come first because DiagnoseRank reads it. The comment draw depends on the
// counters alone, not on rating or rank.
void DictationQuestionCondition::Diagnose()
{
    rating = DictationQuestionDiagnose::Rating(readQuestionLastLevel, writeQuestionLastLevel);
    DiagnoseRank();
    DiagnoseComment();
}

void DictationQuestionCondition::DiagnoseRank() { rank = RankOf(rating); }

// Takes the rating as a parameter so that GetDegree can work out a rank without touching the
// stored rating.
std::int32_t DictationQuestionCondition::RankOf(std::int32_t ofRating) const
{
    return DictationQuestionDiagnose::Rank(
        ofRating, useWatchAnswerCount != 0, readQuestionRightedCount > 0 || writeQuestionRightedCount > 0);
}

// Draws a kind of comment by weight and sets commentType and commentIndex as a pair, since the
// index means something only in the table of its kind.
void DictationQuestionCondition::DiagnoseComment()
{
    using Type = DictationQuestionDiagnose::CommentType;
    using Tables = DictationQuestionDiagnose;
    const std::int32_t rights = TotalRightAnswerCount();
    while (true) {
        // The thresholds below are cumulative: 30 to 49 picks the longest run, for example, a band
        // of twenty values.
        const int draw = GameRandom::Range(0, 100);
        if (draw < 30) {
            commentType = Type::TotalRightCount;
            commentIndex = Tables::TotalRightCountIndex(rights);
        } else if (draw < 50) {
            commentType = Type::ChainCount;
            commentIndex = Tables::ChainCountIndex(rightedChainCountMax);
        } else if (draw < 60) {
            commentType = Type::ReadRightCount;
            commentIndex = Tables::PartRightCountIndex(readQuestionRightedCount, readQuestionMaxCount);
        } else if (draw < 70) {
            commentType = Type::WriteRightCount;
            commentIndex = Tables::PartRightCountIndex(writeQuestionRightedCount, writeQuestionMaxCount);
        } else if (draw < 80) {
            commentType = Type::RightRate;
            commentIndex = Tables::RightRateIndex(rights, readQuestionMaxCount + writeQuestionMaxCount);
        } else if (draw < 90) {
            // Both time kinds use this same average but grade it by different bounds: 3.5 seconds
            // gives index 0 for AnswerTime and 1 for RightTime.
            const Option<float> average = GetAnswerAverageTime();
            if (!average.IsDefined())
                continue; // no right answer: the time kinds say nothing, draw again
            commentType = draw < 85 ? Type::AnswerTime : Type::RightTime;
            commentIndex = draw < 85 ? Tables::AnswerTimeIndex(average.Get()) : Tables::RightTimeIndex(average.Get());
        } else {
            commentType = Type::Remember;
            commentIndex = Tables::RememberIndex(rememberRightAnswerCount);
        }
        return;
    }
}

const std::u16string& DictationQuestionCondition::GetDiagnoseComment() const
{
    return DictationQuestionDiagnose::Comment(commentType, commentIndex);
}

const std::u16string& DictationQuestionCondition::GetDegree() const
{
    // Guards the table access against a stored rank outside 0 to 30.
    if (rank >= 0 && rank < static_cast<std::int32_t>(DictationQuestionDiagnose::Degree.size()))
        return DictationQuestionDiagnose::Degree[static_cast<std::size_t>(rank)];
    GameLog::Warning(u"rank {0} outside the degree table; worked out again from the levels", rank);
    // Rating clamps the levels and Rank yields 0 to 30, so this index fits the table. The method
    // is const, so the stored rank stays as it was.
    const std::int32_t checked =
        RankOf(DictationQuestionDiagnose::Rating(readQuestionLastLevel, writeQuestionLastLevel));
    return DictationQuestionDiagnose::Degree[static_cast<std::size_t>(checked)];
}

const std::u16string& DictationQuestionCondition::GetGrade() const
{
    std::int32_t level = DictationQuestionDiagnose::CheckedLevel(currentLevel, u"currentLevel");
    // The top grade needs a run without watched answers; one watched answer lowers level 10 to 9,
    // while lower levels are unaffected.
    if (level == 10 && useWatchAnswerCount > 0)
        level = 9;
    return DictationQuestionDiagnose::GradeOf(level);
}

// Averages over right answers only: 42 seconds over 12 right answers gives 3.5. None stands for no
// right answer, which also avoids dividing by zero.
Option<float> DictationQuestionCondition::GetAnswerAverageTime() const
{
    const std::int32_t rights = TotalRightAnswerCount();
    if (rights <= 0)
        return None<float>();
    return Some(rightedProgressTotalTime / static_cast<float>(rights));
}

} // namespace game
