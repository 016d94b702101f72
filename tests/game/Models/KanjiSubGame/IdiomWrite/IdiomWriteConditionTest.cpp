// The idiom writing games' play states and data managers: blank layouts, practice blocks, challenge
// quarters and stage rows, the drawn question text, the blank operations and the file format.
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Framework/Storage/File/MessagePackSerializer.h"
#include "Models/KanjiSubGame/FourCharacterIdiomWrite/FourCharacterIdiomWriteModeDataManager.h"
#include "Models/KanjiSubGame/ThreeCharacterIdiomWrite/ThreeCharacterIdiomWriteModeDataManager.h"
#include "Resources/Resources.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {
using Status = FourKanjiAnswerStatus;
using Four = FourCharacterIdiomWriteCondition;
using Three = ThreeCharacterIdiomWriteCondition;

// Every draw returns value (clamped into its range).
struct FixedDraws {
    // Fixes the draws for as long as the object lives. The upper bound is exclusive, so a value of
    // 3 in a range from 0 to 2 becomes 1.
    explicit FixedDraws(int value)
    {
        GameRandom::SetGenerator([value](int min, int max) { return std::min(std::max(value, min), max - 1); });
    }
    // The destructor takes the fixed generator away even when an ASSERT leaves the test early.
    ~FixedDraws() { GameRandom::SetGenerator(nullptr); }
};

// Sets up one practice question with a fixed draw and returns the positions of its blanks. It is a
// template because both conditions offer the same members without this helper needing a common
// base.
template <class Condition>
std::vector<int> BlankPositions(const std::u16string& idiom, int level, int draw)
{
    // The draws must be fixed before QuestionNormalModeStartInit, which picks the blank pattern.
    FixedDraws draws(draw);
    Condition condition;
    condition.questionString = idiom;
    condition.currentQuestionLevelNo = level;
    condition.QuestionNormalModeStartInit();
    std::vector<int> positions;
    for (const auto& info : condition.answerInfoList) {
        // Each blank must carry its running number and the one character of the idiom found at its
        // position.
        EXPECT_EQ(info->dataIndex, static_cast<int>(positions.size()));
        EXPECT_EQ(info->correctString.Value(), idiom.substr(static_cast<std::size_t>(info->answerPosition), 1));
        positions.push_back(info->answerPosition);
    }
    EXPECT_EQ(condition.answerMojiNum, static_cast<int>(positions.size()));
    return positions;
}

TEST(IdiomWriteConditionTest, EachTabBlanksItsPatternRowsOnly)
{
    using V = std::vector<int>;
    // With one blank, the draw is simply the position of that blank.
    for (int draw = 0; draw < 4; ++draw)
        EXPECT_EQ(BlankPositions<Four>(u"一石二鳥", 0, draw), V {draw});
    // The four-character idiom has two layouts with two blanks, the first half or the second half.
    EXPECT_EQ(BlankPositions<Four>(u"一石二鳥", 1, 0), (V {0, 1}));
    EXPECT_EQ(BlankPositions<Four>(u"一石二鳥", 1, 1), (V {2, 3}));
    // The fixed 3 is clamped to what the tab offers, and the result is still all four characters.
    EXPECT_EQ(BlankPositions<Four>(u"一石二鳥", 2, 3), (V {0, 1, 2, 3}));
    for (int draw = 0; draw < 3; ++draw)
        EXPECT_EQ(BlankPositions<Three>(u"一目散", 0, draw), V {draw});
    EXPECT_EQ(BlankPositions<Three>(u"一目散", 1, 0), (V {0, 1}));
    EXPECT_EQ(BlankPositions<Three>(u"一目散", 1, 1), (V {1, 2})) << "never the first and the third together";
    EXPECT_EQ(BlankPositions<Three>(u"一目散", 2, 2), (V {0, 1, 2}));
}

// Plays the five questions of one practice block and returns the idiom indexes it asked.
template <class Manager>
std::set<int> PracticeBlock(int block, int tab)
{
    Manager manager(false);
    manager.LoadQuestion();
    manager.KanjiQuestionNormalModeStartInit(block, tab, true);
    auto& c = *manager.ConditionClass();
    EXPECT_EQ(c.currentQuestionLevelNo, tab);
    EXPECT_EQ(c.GetIdiomWriteQuestionResultDataNum(), 5);
    // The start has already set the first question, so the loop asks only the other four.
    std::set<int> asked {c.questionDataNumber};
    for (int question = 1; question < 5; ++question) {
        // The question number has to move on before the manager sets up the next question from it.
        c.SetNextCurrentQuestionNo();
        manager.KanjiQuestionNormalModeNextQuestion();
        asked.insert(c.questionDataNumber);
        EXPECT_EQ(c.questionString.Value(), manager.GetQuestionDataIdiomKanjiString(c.questionDataNumber));
    }
    return asked;
}

TEST(IdiomWriteConditionTest, PracticeBlockBAsksIdioms5BTo5BPlus4)
{
    // A set of five from five questions means that none came twice; the order inside the block is
    // left open. Block 79 starts at 5 x 79 = 395 and ends with the last of 400 idioms, as block 19
    // ends with the last of 100.
    EXPECT_EQ(PracticeBlock<FourCharacterIdiomWriteModeDataManager>(0, 0), (std::set {0, 1, 2, 3, 4}));
    EXPECT_EQ(PracticeBlock<FourCharacterIdiomWriteModeDataManager>(79, 2), (std::set {395, 396, 397, 398, 399}));
    EXPECT_EQ(PracticeBlock<ThreeCharacterIdiomWriteModeDataManager>(19, 1), (std::set {95, 96, 97, 98, 99}));
}

TEST(IdiomWriteConditionTest, ChallengeRowsGiveLevelAndBlanks)
{
    // All numbers count from 0. The level picks the quarter of the idioms and blankLevel the blank
    // layout, with the same 0 to 2 as the practice tabs.
    const struct {
        bool four;
        int stage, question, level, blankLevel;
    } cases[] = {
        {true, 0, 0, 0, 0}, {true, 0, 4, 0, 1}, {true, 14, 2, 2, 1}, {true, 15, 4, 2, 1} /* 3 blanks: two */,
        {true, 29, 0, 3, 2}, {true, 29, 4, 3, 2},
        {false, 0, 0, 0, 0}, {false, 19, 0, 3, 0}, {false, 19, 1, 3, 1}, {false, 19, 4, 3, 2},
    };
    for (const auto& c : cases) {
        // The lambda is generic because the two conditions are different types, and it takes its
        // argument by value, so each case works on a fresh one.
        const auto check = [&c](auto condition) {
            condition.challengeStageNo = c.stage;
            condition.currentQuestionNo = c.question;
            // Level and blank layout are both worked out from the stage and question numbers set
            // just before.
            condition.SetChallengeModeIdiomQuestionInfoData();
            EXPECT_EQ(condition.challengeLevelNo, c.level) << c.stage << "-" << c.question;
            EXPECT_EQ(condition.currentQuestionLevelNo, c.blankLevel) << c.stage << "-" << c.question;
        };
        if (c.four)
            check(Four(FOUR_IDIOM_WRITE_MODE::eFourIdiomWriteModeChallenge));
        else
            check(Three(THREE_IDIOM_WRITE_MODE::eThreeIdiomWriteModeChallenge));
    }
}

TEST(IdiomWriteConditionTest, ChallengeQuartersLeaveTheRemainderOutAndWrapAround)
{
    Four condition(FOUR_IDIOM_WRITE_MODE::eFourIdiomWriteModeChallenge);
    // 1003 / 4 = 250 with 3 left over, so the indexes 1000 to 1002 belong to no level.
    condition.ChallengeQuestionShuffleInit(1003);
    ASSERT_EQ(condition.challengeQuestionShuffledNumberList.Count(), 4);
    for (int level = 0; level < 4; ++level) {
        const auto& numbers = condition.challengeQuestionShuffledNumberList[level];
        const std::set<int> distinct(numbers.begin(), numbers.end());
        // 250 different numbers between the two bounds checked below can only be the whole
        // quarter, for example 250 to 499 for level 1.
        ASSERT_EQ(distinct.size(), 250u);
        EXPECT_EQ(*distinct.begin(), level * 250);
        EXPECT_EQ(*distinct.rbegin(), level * 250 + 249);
    }
    condition.challengeLevelNo = 1;
    std::vector<int> picks;
    // One pick more than the level holds. The last one must start the same order again without a
    // new shuffle, which leaves the cursor at 1.
    for (int i = 0; i < 251; ++i) {
        condition.GetChallengeModeCurrentQuestionDataNumber();
        picks.push_back(condition.questionDataNumber);
    }
    EXPECT_EQ(picks[250], picks[0]) << "after the 250th idiom the level starts again from its first";
    EXPECT_EQ(condition.challengeQuestionPickupIndexList[1], 1);
}

// The level lists are shuffled by one engine, one after the other: they never come out in the same order.
TEST(IdiomWriteConditionTest, TheFourLevelListsAreShuffledApart)
{
    Four condition(FOUR_IDIOM_WRITE_MODE::eFourIdiomWriteModeChallenge);
    // 400 idioms give 100 per level, the length the comparison below runs over.
    condition.ChallengeQuestionShuffleInit(400);
    int sameAsFirst = 0;
    for (int level = 1; level < 4; ++level) {
        bool same = true;
        // The level's base is taken off first, so 207 in level 2 counts as equal to 7 in level 0.
        // The loop stops at the first difference.
        for (int i = 0; i < 100 && same; ++i)
            same = condition.challengeQuestionShuffledNumberList[level][i] - level * 100 ==
                condition.challengeQuestionShuffledNumberList[0][i];
        sameAsFirst += same ? 1 : 0;
    }
    EXPECT_EQ(sameAsFirst, 0);
}

TEST(IdiomWriteConditionTest, TheQuestionTextShowsOpenWrongAndShownBlanks)
{
    // A draw of 1 picks the second two-blank layout, so the blanks are the characters at positions
    // 2 and 3.
    FixedDraws draws(1);
    Four condition;
    condition.questionString = u"一石二鳥";
    condition.currentQuestionLevelNo = 1; // the last two characters
    condition.QuestionNormalModeStartInit();
    condition.MakeIdiomWriteQuestionText();
    EXPECT_EQ(condition.questionDispText.Value(), u"一石○○");
    // The text is built only on request, so each change of state below is followed by another
    // MakeIdiomWriteQuestionText. A wrong entry is shown in red as it was entered, not as the
    // correct character.
    condition.answerInfoList[0]->answerString = u"三";
    condition.answerInfoList[0]->answerStatus = Status::enStatusIncorrect;
    condition.MakeIdiomWriteQuestionText();
    EXPECT_EQ(condition.questionDispText.Value(), u"一石<color=red>三</color>○");
    EXPECT_EQ(condition.GetInputAnswerInfoListTopData(), condition.answerInfoList[0]) << "a wrong entry stays current";

    // Giving up puts the correct characters into the blanks, so the wrong entry is replaced, and
    // the answer phase shows them in red.
    condition.SetQuestionPassAnswerInfo();
    condition.answerPhase = FourIdiomWriteQuestionAnswerPhase::enQuestionAnswerDisp;
    condition.MakeIdiomWriteQuestionText();
    EXPECT_EQ(condition.questionDispText.Value(), u"一石<color=red>二</color><color=red>鳥</color>");
    // After the answer was shown, the player copies it. A right copy appears plain and a wrong one
    // red.
    condition.answerInfoList[0]->answerStatus = Status::enStatusPassEnterCorrect;
    condition.answerInfoList[1]->answerString = u"島";
    condition.answerInfoList[1]->answerStatus = Status::enStatusPassEnterInCorrect;
    condition.MakeIdiomWriteQuestionText();
    EXPECT_EQ(condition.questionDispText.Value(), u"一石二<color=red>島</color>");
    // The result is more than yes or no: it is 0 while one copy is wrong, and 2 below, once both
    // blanks were copied correctly after the answer was shown.
    EXPECT_EQ(condition.CheckIdiomWriteQuestionAnswerCorrect(), 0);
    // Clearing a wrong copy does not leave the blank empty, because the answer has already been
    // shown for it.
    condition.ClearQuestionAnswerInfo(1);
    EXPECT_EQ(condition.answerInfoList[1]->answerStatus, Status::enStatusPass) << "back to the shown answer";
    EXPECT_EQ(condition.answerInfoList[1]->answerString.Value(), u"鳥");
    condition.answerInfoList[1]->answerStatus = Status::enStatusPassEnterCorrect;
    EXPECT_EQ(condition.CheckIdiomWriteQuestionAnswerCorrect(), 2);
    // Null means that no blank is waiting for input any more.
    EXPECT_EQ(condition.GetInputAnswerInfoListTopData(), nullptr);
}

TEST(IdiomWriteConditionTest, TheFilesKeepTheFieldOrderAndTheResultTypes)
{
    // true builds the manager for the challenge and false, used above, the one for practice. The
    // list is loaded before the run starts, because the shuffle needs its size.
    ThreeCharacterIdiomWriteModeDataManager three(true);
    three.LoadQuestion();
    three.KanjiQuestionChallengeModeStartInit(true);
    const auto back = MessagePackSerializer::Unpack<std::shared_ptr<Three>>(
        MessagePackSerializer::Pack(three.GetThreeCharacterIdiomWriteConditionClass()));
    EXPECT_EQ(back->questionString.Value(), three.ConditionClass()->questionString.Value());
    const auto& level0 = three.ConditionClass()->challengeQuestionShuffledNumberList[0];
    // The counts are asserted equal first, so the loop can index both lists. The shuffled order
    // has to survive, or a resumed run would ask other idioms.
    ASSERT_EQ(back->challengeQuestionShuffledNumberList[0].Count(), level0.Count());
    for (int i = 0; i < level0.Count(); ++i)
        EXPECT_EQ(back->challengeQuestionShuffledNumberList[0][i], level0[i]);
    ASSERT_EQ(back->GetIdiomWriteQuestionResultDataNum(), 5);
    // The stored results must come back with the type of their own game, not just in the right
    // number.
    EXPECT_EQ(back->GetIdiomWriteQuestionResultData(0)->dataType,
        KANJI_GAME_RESULT_DATA_TYPE::eKanjiGameResultThreeCharacterIdiomWrite);
    EXPECT_EQ(back->idiomQuestionType, CharacterIdiomWriteQuestionType::enQuestionTypeThreeCharacterIdiom);

    // The argument serves only to name the type through decltype; its value is never read.
    const auto names = [](auto tag) {
        std::vector<std::string> list;
        MessagePackSerializer::ForEachSerialisedField<decltype(tag)>(
            [&](const auto& field) { list.emplace_back(field.name); });
        return list;
    };
    const std::vector<std::string> four = names(Four());
    // The counts and positions pin the layout of the file. Position 18 holds a different field in
    // each game, so the two lists cannot be swapped.
    ASSERT_EQ(four.size(), 26u);
    EXPECT_EQ(four[0], "sceneType");
    EXPECT_EQ(four[18], "questionDispCharacters");
    EXPECT_EQ(four[25], "gameQuestionResultList");
    const std::vector<std::string> threeNames = names(Three());
    EXPECT_EQ(threeNames.size(), 25u);
    EXPECT_EQ(threeNames[18], "modeMenuBlockIndex");
}

TEST(IdiomWriteConditionTest, FourCharacterStageStartsKeepTheRunAndTheNextStageAsksItsRows)
{
    FourCharacterIdiomWriteModeDataManager manager(true);
    manager.LoadQuestion();
    manager.KanjiQuestionChallengeModeStartInit(true);
    auto& c = *manager.GetFourCharacterIdiomWriteConditionClass();
    EXPECT_LT(c.questionDataNumber, 100) << "stage 1 asks the first quarter";
    // Both values are set above zero so that the next stage shows which one it keeps, the total,
    // and which one it clears, the stage score.
    c.GetKanjiGameResultRecordDataClass()->SetTotalScoreValue(120);
    c.GetKanjiGameResultRecordDataClass()->SetScoreValue(80);
    // Index 29 is stage 30, whose questions come from level 3, the quarter that starts at 3 x 100
    // = 300 in a list of 400.
    manager.KanjiQuestionChallengeModeNextStageInit(29);
    EXPECT_EQ(c.challengeStageNo, 29);
    EXPECT_EQ(c.answerMojiNum, 4) << "stage 30 blanks all four";
    EXPECT_GE(c.questionDataNumber, 300);
    EXPECT_EQ(c.GetKanjiGameResultRecordDataClass()->TotalScoreValue(), 120);
    EXPECT_EQ(c.GetKanjiGameResultRecordDataClass()->ScoreValue(), 0);
    // No draw is fixed in this test, so a certain 0 means that there is only one layout with four
    // blanks.
    EXPECT_EQ(c.questionAnswerPatternNo, 0);
}

// A resource too short for the practice blocks, or with an idiom of the wrong length, fails its load
// with the reason instead of failing later on an empty pick list.
TEST(IdiomWriteConditionTest, AResourceTooSmallOrMisshapenFailsItsLoad)
{
    platform::test::TempFolder temp;
    std::filesystem::create_directories(temp.Path() / "Json");
    engine::Resources::Reset();
    engine::Resources::SetRoot(temp.Path());
    // Writes a list of count idioms. If odd is not empty, it becomes the text of the last idiom,
    // so the fault sits at the very end of the list.
    const auto write = [&temp](int count, const std::string& odd) {
        std::ofstream file(temp.Path() / "Json" / "json_sanji_jukugo.json");
        file << "{\"fourCharacterIdioms\":[";
        // The comma goes before every idiom but the first, which keeps the JSON valid.
        for (int i = 0; i < count; ++i)
            file << (i ? "," : "") << "{\"GlobalIndex\":" << i << ",\"ReadString\":\"よみ\",\"MeanString\":\"意味\",\"QuestionText\":\""
                 << (i == count - 1 && !odd.empty() ? odd : "一目散") << "\"}";
        file << "]}";
    };
    write(3, "");
    EXPECT_THROW(ThreeCharacterIdiomWriteModeDataManager(false).LoadQuestion(), ArgumentException);
    // 100 idioms are enough, so only the last one, with two characters instead of three, can make
    // this load fail.
    write(100, "一目");
    // The file has changed on disk, so the resource state is reset and the root set again before
    // the next load.
    engine::Resources::Reset();
    engine::Resources::SetRoot(temp.Path());
    EXPECT_THROW(ThreeCharacterIdiomWriteModeDataManager(true).LoadQuestion(), ArgumentException);
    // The counter-check: with 100 idioms of the right length the same load succeeds, so the
    // failures above come from the size and the shape alone.
    write(100, "");
    engine::Resources::Reset();
    engine::Resources::SetRoot(temp.Path());
    EXPECT_NO_THROW(ThreeCharacterIdiomWriteModeDataManager(true).LoadQuestion());
    engine::Resources::Reset();
}

} // namespace
} // namespace game::test
