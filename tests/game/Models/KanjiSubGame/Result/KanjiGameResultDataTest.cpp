/*
 * Checks how the kanji sub-games keep their results, from single answers up to a whole run. A
 * stage record adds up clear counts and points, from which the cleared flag, the stamp and the
 * total are worked out by separate calls made after the additions. A container makes the question
 * entries that suit the game type and hands out one record, which the tests hold by reference
 * across restarts to see which values survive. The entries hold what a result list shows, some of
 * it shared with the caller and some copied.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Models/KanjiSubGame/Result/CrossKanjiResultQuestionData.h"
#include "Models/KanjiSubGame/Result/IdiomResultQuestionData.h"
#include "Models/KanjiSubGame/Result/KanjiGameResultData.h"
#include "Models/KanjiSubGame/Result/MismatchKanjiResultQuestionData.h"

namespace game::test {
namespace {

using T = KANJI_GAME_RESULT_DATA_TYPE;

TEST(KanjiGameResultRecordDataTest, ClearLineAndStampTables)
{
    struct Case {
        float clearCount;
        bool cleared;
        int challenge, practice;
    };
    // The clear line lies between 3.5 and 4.0. The challenge stamp follows the whole part of the
    // count, (5 - whole part) * 2, so 4.5 and 4.0 both give 2 and 3.5 gives 4; the practice stamp
    // is one higher. Below one clear, both are -1.
    for (const Case c : {Case {5.0f, true, 0, 1}, Case {4.5f, true, 2, 3}, Case {4.0f, true, 2, 3},
             Case {3.5f, false, 4, 5}, Case {2.5f, false, 6, 7}, Case {1.0f, false, 8, 9}, Case {0.5f, false, -1, -1}}) {
        // Counts add up within a record, so each case needs a new one.
        KanjiGameResultRecordData record;
        record.addStageClearCount(c.clearCount);
        // The additions must come first, because this call judges the count reached so far.
        record.checkKanjiGameStageCleared();
        EXPECT_EQ(record.IsStageCleared(), c.cleared) << c.clearCount;
        EXPECT_EQ(record.stampImageIndex(true), c.challenge) << c.clearCount;
        EXPECT_EQ(record.stampImageIndex(false), c.practice) << c.clearCount;
    }
    struct Share {
        int questions, correct, stamp;
    };
    // With four questions the stamp is 2 * wrong + 1, so one wrong gives 3, but none right gives
    // -1 instead of 9. No questions at all counts like all right and gives 1.
    for (const Share s : {Share {4, 4, 1}, Share {4, 3, 3}, Share {4, 2, 5}, Share {4, 1, 7}, Share {4, 0, -1},
             Share {0, 0, 1}})
        EXPECT_EQ(KanjiGameResultRecordData::StampImageIndexSP(s.questions, s.correct), s.stamp)
            << s.questions << "/" << s.correct;
}

TEST(KanjiGameResultRecordDataTest, PerAnswerAdditions)
{
    KanjiGameResultRecordData record;
    // Each helped answer adds half a clear, so five make 2.5, short of the 4.0 needed.
    for (int i = 0; i < 5; ++i)
        record.addStageClearCount(CrossKanjiAnswerType::eHintCorrect);
    record.checkKanjiGameStageCleared();
    EXPECT_FLOAT_EQ(record.StageClearCount(), 2.5f);
    EXPECT_FALSE(record.IsStageCleared()) << "five answers right only with help do not clear";

    record.addGameScoreValue(CrossKanjiAnswerType::eNormalCorrect);
    record.addGameScoreValue(CrossKanjiAnswerType::eSecondCorrect);
    record.addGameScoreValue(CrossKanjiAnswerType::eIncorrect);
    EXPECT_EQ(record.ScoreValue(), 30);
    // These calls take the points from the caller. The score goes from 30 to 41, which is the 4
    // and only one of the two 7s.
    record.AddMismatchKanjiQuizGameScoreValue(MismatchKanjiAnswerType::eSecondCorrect, 7);
    record.AddFourIdiomKanjiQuizGameScoreValue(FourIdiomKanjiAnswerType::ePassQuestion, 7);
    record.AddBushuKanjiWriteQuizGameScoreValue(BushuKanjiWriteAnswerType::eHintCorrect, 4);
    // None of these three outcomes may earn the points passed in; a single 99 would show at once
    // in the sum below.
    for (const auto type : {IdiomWriteAnswerType::eIncorrect, IdiomWriteAnswerType::ePassQuestion, IdiomWriteAnswerType::eNoData})
        record.AddIdiomWriteQuizGameScoreValue(type, 99);
    EXPECT_EQ(record.ScoreValue(), 41);
    record.addBonusScore(9);
    // The total is worked out here, after the bonus is in: 41 + 9 = 50.
    record.calcTotalScore();
    EXPECT_EQ(record.TotalScoreValue(), 50);
}

TEST(KanjiGameResultDataTest, RunAndStageStartMakeTheTypesEntries)
{
    KanjiGameResultData result;
    // Bound once and read after each later start, so the checks below depend on the container
    // keeping the same record object.
    auto& record = *result.getGameResultRecordDataClass();
    result.kanjiGameStartInit(T::eKanjiGameResultTypeCrossKanji, 8);
    ASSERT_EQ(result.kanjiGameResultDataNum(), 8);
    auto cross = std::dynamic_pointer_cast<CrossKanjiResultQuestionData>(result.getGameResultData(0));
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->SelectedAnswerIndex_1(), -1);
    EXPECT_EQ(cross->dataType, T::eKanjiGameResultTypeCrossKanji);
    // Eight entries have indexes 0 to 7; an index on either side gives null rather than an error.
    EXPECT_EQ(result.getGameResultData(8), nullptr);
    EXPECT_EQ(result.getGameResultData(-1), nullptr);

    // Values for both kinds of field: total, play time and cleared stage belong to the run and
    // must outlive the next stage, while the score belongs to the stage and must return to 0.
    record.SetTotalScoreValue(120);
    record.SetTotalPlayTime(33);
    record.SetClearStageNo(3);
    record.SetScoreValue(60);
    result.KanjiGameNextStageStartInit(T::eKanjiGameResultTypeCrossKanji);
    EXPECT_EQ(result.kanjiGameResultDataNum(), 5) << "always five, also after a stage of eight";
    EXPECT_EQ(record.ScoreValue(), 0);
    EXPECT_EQ(record.TotalScoreValue(), 120);
    EXPECT_FLOAT_EQ(record.TotalPlayTime(), 33);
    EXPECT_EQ(record.ClearStageNo(), 3);

    // These types get no entries here even though five are asked for; the start also empties the
    // list left by the stage before.
    for (const T own : {T::eKanjiGameResultThreeCharacterIdiomWrite, T::eKanjiGameResultBushuKanjiWrite}) {
        result.kanjiGameStartInit(own, 5);
        EXPECT_EQ(result.kanjiGameResultDataNum(), 0);
        EXPECT_EQ(record.TotalScoreValue(), 120) << "the record is left as it was";
    }
    result.kanjiGameStartInit(T::eKanjiGameResultFourCharacterIdiomKanji, 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<FourCharacterIdiomKanjiResultQuestionData>(result.getGameResultData(1)));
    result.kanjiGameStartInit(T::eKanjiGameResultTypeAntonym, 2);
    // Comparing the exact type matters here: a cast to the base would succeed for a derived entry
    // as well.
    EXPECT_EQ(typeid(*result.getGameResultData(0)), typeid(KanjiGameResultQuestionDataBase));
}

TEST(KanjiGameResultQuestionDataTest, SharedAnswerInfosAndCopiedLists)
{
    FourCharacterIdiomKanjiResultQuestionData entry;
    entry.questionStringsInit();
    entry.questionString = std::u16string(u"一石二鳥");
    List<std::shared_ptr<FourIdiomKanjiAnswerInfo>> infos;
    // Position 1 occurs twice and position 2 not at all, for the lookups below.
    for (const int position : {1, 1, 3}) {
        auto info = std::make_shared<FourIdiomKanjiAnswerInfo>();
        info->answerPosition = position;
        infos.Add(info);
    }
    entry.SetAnswerInfoList(infos);
    // Changed after the list was handed over, so the new status is visible only if the entry holds
    // the same pointers.
    infos[0]->answerStatus = static_cast<FourKanjiAnswerStatus>(2);
    EXPECT_EQ(entry.GetAnswerInfoAnswerStatus(0), static_cast<FourKanjiAnswerStatus>(2)) << "the same objects";
    // The argument is an answer position and the result an index in the list. Position 1 is found
    // first at index 0, and the missing position 2 gives -1.
    EXPECT_EQ(entry.GetAnswerInfoDataIndex(1), 0);
    EXPECT_EQ(entry.GetAnswerInfoDataIndex(2), -1);
    EXPECT_EQ(entry.GetQuestionStringCharacter(2), u"二");

    List<std::u16string> choices;
    choices.Add(u"石");
    entry.SetSelectionStringList(choices);
    // Added after the hand-over; unlike the answer infos, the entry's list of strings must not
    // grow with it.
    choices.Add(u"鳥");
    EXPECT_EQ(entry.answerSelectionList.Count(), 1) << "a copy";
    // Makes room for three types, so index 2 below is the last valid one.
    entry.InitSelectionTypeList(3);
    entry.SetSelectionTypeAtIndex(FourCharacterIdiomKanjiResultQuestionData::SELECTION_TYPE::eSelectionDisabled, 2);
    EXPECT_EQ(entry.GetSelectionTypeListDataAtIndex(2),
        FourCharacterIdiomKanjiResultQuestionData::SELECTION_TYPE::eSelectionDisabled);

    CrossKanjiResultQuestionData cross;
    cross.setQuestionAnswerString(u"木");
    // The four characters are the ones before and after the answer in each of two groups, so 木
    // goes between 大 and 材 and between 並 and 目, coloured both times.
    cross.setQuestionDispString(u"大", u"材", u"並", u"目");
    EXPECT_EQ(cross.getResultListDispString(),
        u"大<color=blue>木</color>材 並<color=blue>木</color>目");
}

} // namespace
} // namespace game::test
