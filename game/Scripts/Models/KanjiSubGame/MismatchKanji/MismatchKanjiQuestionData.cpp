/*
 * Counts the kanji in the question data and checks that the target and look-alike sets fit
 * together. Validate relies on the per-level count, and throws at the first mismatch it meets.
 */
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionData.h"

#include "Framework/ArgumentException.h"
#include "Framework/GameLog.h"

namespace game {

std::int32_t MismatchKanjiQuestionBody::KanjiListDataNum() const
{
    std::int32_t count = 0;
    for (const MismatchKanjiLevelData& level : questionKanjiList)
        count += level.GetAnswerLevelKanjiListDataNum();
    return count;
}

std::int32_t MismatchKanjiQuestionBody::KanjiListDataNum(std::int32_t answerLevel) const
{
    // A level outside the list is logged and counted as empty, without an exception.
    if (answerLevel < 0 || answerLevel >= questionKanjiList.Count()) {
        GameLog::Error(u"NullReferenceException: answer level {0} outside the list", answerLevel);
        return 0;
    }
    return questionKanjiList[answerLevel].GetAnswerLevelKanjiListDataNum();
}

void MismatchKanjiQuestionDataLists::Validate() const
{
    // Checked before the two sets are fetched, and the level counts before the loop, so each later
    // step has the data it reads.
    if (mismatchKanjiQuestion.Count() != 2)
        throw ArgumentException("mismatch kanji question data: needs the target and the look-alike set");
    const MismatchKanjiQuestionBody& targets = getMismatchKanjiQuizCorrectKanjiListData();
    const MismatchKanjiQuestionBody& fakes = getMismatchKanjiQuizFakeKanjiListData();
    if (targets.AnswerLevelNum() != LevelCount || fakes.AnswerLevelNum() != LevelCount)
        throw ArgumentException("mismatch kanji question data: needs five answer levels in both sets");
    for (std::int32_t level = 0; level < LevelCount; ++level) {
        const std::int32_t count = targets.KanjiListDataNum(level);
        // One level and number pick both the target and its look-alike, so unequal lists would
        // leave some kanji without a partner.
        if (count == 0 || count != fakes.KanjiListDataNum(level))
            throw ArgumentException(
                "mismatch kanji question data: level " + std::to_string(level) + " needs pairs of equal count");
    }
}

} // namespace game
