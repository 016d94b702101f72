// The odd-one-out puzzle's data: the stage table, the shipped pairs, the per-level orders with their
// pick-up indexes, the answer counts, and the play state rebuilt from its savable form.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiModeResultData.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionCondition.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiQuestionDataManager.h"
#include "Models/KanjiSubGame/MismatchKanji/MismatchKanjiStageData.h"
#include "Resources/Resources.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace game::test {
namespace {
using Manager = MismatchKanjiQuestionDataManager;

// Copies the list into a standard vector, which the test macros can compare and print.
std::vector<int> Values(const List<std::int32_t>& list) { return {list.begin(), list.end()}; }

// Builds one level from its kanji in order. An empty argument gives a level without kanji, which
// the load test uses as a fault.
MismatchKanjiLevelData Level(std::initializer_list<const char16_t*> kanji)
{
    MismatchKanjiLevelData level;
    for (const char16_t* k : kanji)
        level.answerLevelList.Add(k);
    return level;
}

// Targets and fakes run in parallel: the same level and position in both make one pair. Clearing
// withFakes leaves the second list out altogether.
struct Levels {
    std::vector<MismatchKanjiLevelData> targets, fakes;
    bool withFakes = true;
};

// Five levels; level 0 holds the three pairs 未/末, 土/士, 人/入, the others one pair each.
Levels TinyLevels()
{
    Levels levels;
    levels.targets.push_back(Level({u"未", u"土", u"人"}));
    levels.fakes.push_back(Level({u"末", u"士", u"入"}));
    for (int i = 1; i < 5; ++i) {
        levels.targets.push_back(Level({u"己"}));
        levels.fakes.push_back(Level({u"已"}));
    }
    return levels;
}

// The order of the two lists carries their meaning: the first holds the targets and the second the
// fakes.
MismatchKanjiQuestionDataLists Assemble(const Levels& levels)
{
    MismatchKanjiQuestionDataLists data;
    MismatchKanjiQuestionBody targets, fakes;
    for (const auto& level : levels.targets)
        targets.questionKanjiList.Add(level);
    for (const auto& level : levels.fakes)
        fakes.questionKanjiList.Add(level);
    data.mismatchKanjiQuestion.Add(targets);
    if (levels.withFakes)
        data.mismatchKanjiQuestion.Add(fakes);
    return data;
}

MismatchKanjiQuestionDataLists TinyData() { return Assemble(TinyLevels()); }

TEST(MismatchKanjiStageData, StagesTakeTheirLevelAndTimeFromTheTable)
{
    // Stages are written from 1 here but the manager counts from 0, hence the subtraction below.
    // Stage 30 is therefore asked for as 29, and 30 itself is out of range and throws.
    const struct {
        int stage, level, seconds;
    } rows[] = {{1, 3, 30}, {2, 0, 30}, {4, 1, 30}, {8, 0, 30}, {11, 1, 25}, {17, 4, 25}, {20, 4, 25}, {21, 2, 20},
        {24, 3, 20}, {30, 4, 20}};
    for (const auto& r : rows) {
        EXPECT_EQ(Manager::MismatchKanjiQuizModeAnswerLevel(r.stage - 1), r.level) << r.stage;
        EXPECT_EQ(Manager::mismatchKanjiQuizModeAnswerLimitTime(r.stage - 1), r.seconds) << r.stage;
    }
    for (int stage = 0; stage < Manager::mismatchKanjiQuizModeAllStageNum(); ++stage)
        EXPECT_EQ(Manager::mismatchKanjiQuizModeStageDataCorrectKanjiNum(stage), 0);
    EXPECT_EQ(Manager::mismatchKanjiQuizModeAllStageNum(), 30);
    EXPECT_THROW(Manager::MismatchKanjiQuizModeAnswerLevel(30), ArgumentException);
}

TEST(MismatchKanjiQuestionData, TheShippedPairsLoadAsFiveLevelsOfLookAlikes)
{
    engine::Resources::Reset();
    Manager manager;
    ASSERT_NO_THROW(manager.LoadMismatchKanjiQuestionData());
    const MismatchKanjiQuestionDataLists& data = manager.getQuestionDataClass();
    // The level count is asserted, not just expected, because the loop below reads levels 0 to 4.
    ASSERT_EQ(manager.GetQuestionAnswerLevelNum(), 5);
    for (int level = 0; level < 5; ++level) {
        const int pairs = data.getMismatchKanjiQuizCorrectKanjiListData().KanjiListDataNum(level);
        // A stage asks five questions, and a level with fewer pairs would have to start over
        // within the stage.
        EXPECT_GE(pairs, 5) << level;
        for (int i = 0; i < pairs; ++i)
            EXPECT_NE(manager.Kanji(MismatchKanjiQuestionDataListType::enMismatchQuestionListTypeCorrectKanji, level, i),
                manager.Kanji(MismatchKanjiQuestionDataListType::enMismatchQuestionListTypeFakeKanji, level, i));
    }
}

TEST(MismatchKanjiQuestionData, IllFormedPairsAreRefusedAtLoad)
{
    // In turn: no fakes at all, one level of fakes too few, one fake against three targets in
    // level 0, and a level empty on both sides. The last has matching lengths, so comparing the
    // lists would not reveal it.
    const std::function<void(Levels&)> faults[] = {
        [](Levels& l) { l.withFakes = false; },
        [](Levels& l) { l.fakes.pop_back(); },
        [](Levels& l) { l.fakes[0] = Level({u"末"}); },
        [](Levels& l) { l.targets[2] = l.fakes[2] = Level({}); },
    };
    for (const auto& fault : faults) {
        // Each fault is applied to fresh levels, so a refusal can only come from that one fault.
        Levels levels = TinyLevels();
        fault(levels);
        Manager manager;
        EXPECT_THROW(manager.SetQuestionData(Assemble(levels)), ArgumentException);
    }
}

class MismatchKanjiPlayDataTest : public ::testing::Test {
protected:
    MismatchKanjiPlayDataTest()
    {
        // Every swap with position 0: the three pairs come as 2, 0, 1.
        GameRandom::SetGenerator([](int min, int) { return min; });
        // The order of these steps matters: the fixed generator must be in place before the
        // shuffle, the shuffle needs the loaded data, and the play data takes over the shuffled
        // orders of the five levels before its first question is set up.
        manager.SetQuestionData(TinyData());
        manager.InitializeShuffleQuestionList();
        data.MismatchKanjiResultStartInit(MismatchKanjiModeResultData::StageQuestionNum);
        data.currentAnswerLevel = 0;
        data.quizAllStageNum = 30;
        data.SetShuffledQuestionCorrectKanjiList(manager.GetAllLevelShuffledKanjiNumberList(), 5);
        data.CurrentQuestionStartInit(manager, false);
    }
    // Takes the fixed generator out again, as it would otherwise rule the draws of later tests.
    ~MismatchKanjiPlayDataTest() override { GameRandom::SetGenerator(nullptr); }

    Manager manager;
    MismatchKanjiModeResultData data;
};

TEST_F(MismatchKanjiPlayDataTest, ALevelsPairsComeInItsShuffledOrderAndStartOver)
{
    const List<std::int32_t>& order = manager.GetShuffledKanjiNumberList(0);
    ASSERT_EQ(order.Count(), 3);
    // Swapping positions 1 and 2 in turn with position 0 makes 0, 1, 2 into 1, 0, 2 and then 2, 0,
    // 1.
    EXPECT_EQ(Values(order), (std::vector<int> {2, 0, 1}));
    const char16_t* targets[] = {u"未", u"土", u"人"};
    std::vector<std::u16string> shown;
    for (int q = 0; q < 5; ++q) {
        data.CurrentQuestionInfoInit(manager, 0);
        EXPECT_EQ(data.answerKanjiNum, q + 1);
        // The order 2, 0, 1 is read round and round, so the five questions show 人, 未, 土, 人, 未.
        EXPECT_EQ(data.currentQuestionCorrectString(), targets[order[q % 3]]) << q;
        shown.push_back(data.currentQuestionCorrectString());
        // There is no step after the fifth question, which keeps the question number within the
        // stage.
        if (q < 4)
            data.setNextCurrentQuestionNo();
    }
    EXPECT_EQ(shown[3], shown[0]) << "the fourth question of a level of three repeats its first pair";
    // The level's start index moves on by the five questions asked and wraps at its three pairs: 0
    // + 5 leaves 2. The next stage of this level thus begins with 土, the pair that would have
    // followed.
    data.SetNextQuestionKanjiListIndex();
    EXPECT_EQ(data.questionKanjiIndexList[0], 2);
    EXPECT_EQ(data.questionKanjiIndexList[1], 0) << "other levels keep their index";
}

TEST_F(MismatchKanjiPlayDataTest, FindsCountWhileAnsweringFreelyButNotTheCompletingOne)
{
    // A find counts if it is made before the answer is shown and does not complete the question.
    // Three free finds out of three give 2, as the last completes it; with four targets, two free
    // finds count and the two later ones do not.
    const struct {
        int targets;
        int freeFinds; // before the answer is shown
        int laterFinds;
        int answerKanjiCount;
    } cases[] = {{1, 1, 0, 0}, {3, 3, 0, 2}, {4, 2, 2, 2}, {5, 0, 5, 0}};
    for (const auto& c : cases) {
        // The question number decides the number of targets, counting from 0: number 2 asks for
        // three.
        data.currentQuestionNo = c.targets - 1;
        // Also clears the count of the case before, as the cases share one play state: the last
        // one expects 0 after a case that ended with 2.
        data.CurrentQuestionInfoInit(manager, 0);
        bool complete = false;
        for (int i = 0; i < c.freeFinds + c.laterFinds; ++i) {
            // The selection is counted before its result is set, and the loop keeps only the last
            // reply, which must report the question as complete.
            data.IncSelectedAnswerCount();
            complete = data.setQuestionCorrectResult(i >= c.freeFinds);
        }
        EXPECT_TRUE(complete) << c.targets;
        EXPECT_EQ(data.answerKanjiCount, c.answerKanjiCount) << c.targets;
    }
}

// The savable form holds every field the play needs: a resume and a continue both rebuild them, the
// run's record whole.
TEST_F(MismatchKanjiPlayDataTest, TheSavableFormRebuildsThePlay)
{
    data.quizStageNo = 4;
    data.currentQuestionNo = 2;
    data.CurrentQuestionInfoInit(manager, 0);
    data.selectionTypeList.Add(1);
    data.selectionStatusList.Add(1);
    data.answerPhase = MismatchKanjiQuestionAnswerPhase::enQuestionAnswerDisp;
    // The answer is stored with question 2 before the number moves on to 3, so the rebuilt play
    // must show the current question and the answered entry as different ones.
    data.CurrentEntry()->setQuestionAnswerType(MismatchKanjiAnswerType::eSecondCorrect);
    data.Record()->SetClearStageNo(4);
    data.Record()->SetPlayTime(12.5f);
    data.Record()->SetTotalScoreValue(300);
    data.setNextCurrentQuestionNo();

    MismatchKanjiQuestionCondition condition;
    condition.ModeResultDataStageInit(data);
    condition.ModeResultDataStartInit(data);
    // Both ways rebuild from the same savable form and differ here only in the resume flag, so the
    // first rebuild must leave that form intact for the second.
    for (const bool resume : {true, false}) {
        const auto rebuilt = condition.RestoreModeResultData(resume);
        EXPECT_EQ(rebuilt->isGameResumeMode, resume);
        EXPECT_EQ(rebuilt->quizStageNo, 4);
        EXPECT_EQ(rebuilt->currentQuestionNo, 3);
        EXPECT_EQ(rebuilt->answerPhase, MismatchKanjiQuestionAnswerPhase::enQuestionAnswerDisp);
        EXPECT_EQ(Values(rebuilt->selectionTypeList), Values(data.selectionTypeList));
        EXPECT_EQ(Values(rebuilt->selectionStatusList), Values(data.selectionStatusList));
        EXPECT_EQ(Values(rebuilt->questionKanjiIndexList), Values(data.questionKanjiIndexList));
        EXPECT_EQ(Values(rebuilt->questionKanjiNumberList[0]), Values(data.questionKanjiNumberList[0]));
        EXPECT_EQ(rebuilt->questionKanjiNumberList.Count(), 5);
        EXPECT_EQ(rebuilt->Record()->ClearStageNo(), 4);
        EXPECT_FLOAT_EQ(rebuilt->Record()->PlayTime(), 12.5f);
        EXPECT_EQ(rebuilt->Record()->TotalScoreValue(), 300);
        // All five entries come back although the play has only reached number 3. The assertion
        // protects the reads of entry 2 below.
        ASSERT_EQ(rebuilt->questionResultListData->kanjiGameResultDataNum(), 5);
        EXPECT_EQ(rebuilt->Entry(2)->answerType, MismatchKanjiAnswerType::eSecondCorrect);
        EXPECT_EQ(rebuilt->Entry(2)->mismatchKanjiQuestionCorrectString.Value(), data.Entry(2)->mismatchKanjiQuestionCorrectString.Value());
    }
}

} // namespace
} // namespace game::test
