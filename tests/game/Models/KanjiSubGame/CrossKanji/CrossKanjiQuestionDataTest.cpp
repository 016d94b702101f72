// The cross-kanji resources (the shipped ones, and the checks that refuse broken ones), the stage
// table, the cyclic draw of a stage's kanji, the choices and their bounded draws.
#include "Framework/ArgumentException.h"
#include "Framework/InvalidOperationException.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiQuestionDataManager.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiSelectionDraw.h"
#include "Models/KanjiSubGame/CrossKanji/CrossKanjiStageData.h"

#include <gtest/gtest.h>

#include <vector>

#include <functional>
#include <set>
#include <string>

namespace game::test {
namespace {
using Manager = CrossKanjiQuestionDataManager;

template <class T>
std::vector<T> V(const List<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

// Builds a one-character string from a level and a position, 100 code points per level: level 1,
// position 5 is 0x4E00 + 105 = 0x4E69. Level numbers 5 and 6 serve for the neighbours, which keeps
// them apart from the answers of levels 0 to 3.
std::u16string Kanji(int level, int i) { return std::u16string(1, static_cast<char16_t>(0x4E00 + level * 100 + i)); }

// Four levels of perLevel kanji; every body has the two neighbours before and after it that
// neighbours() gives (by default its own, so that no other question is related).
struct TinyData {
    // The bodies follow the order of the level lists, level by level. The loader's checks rely on
    // this, so a test that changes one side without the other makes the set invalid.
    CrossKanjiQuestionData questions;
    CrossKanjiLevelKanjiLists levels;

    explicit TinyData(int perLevel = 12)
    {
        for (int level = 0; level < 4; ++level) {
            auto list = std::make_shared<CrossKanjiLevelKanjiList>();
            for (int i = 0; i < perLevel; ++i) {
                list->answerLevel.Add(Kanji(level, i));
                auto body = std::make_shared<CrossKanjiQuestionBody>();
                body->answerKanji = Kanji(level, i);
                // The level stored in a body is 1-based, while the level lists are indexed from 0.
                body->answerLevel = level + 1;
                // Two numbers per body: level 1, position 3 gives 2 * 23 = 46 and 47. The factor
                // 20 keeps the levels apart as long as perLevel is at most 20, so no two bodies
                // share a prefix, and likewise for the postfixes below.
                body->prefixKanji = {Kanji(5, 2 * (level * 20 + i)), Kanji(5, 2 * (level * 20 + i) + 1)};
                body->postfixKanji = {Kanji(6, 2 * (level * 20 + i)), Kanji(6, 2 * (level * 20 + i) + 1)};
                questions.crossKanjiQuestion.Add(body);
            }
            levels.crossKanjiLevelKanjiList.Add(list);
        }
    }
    // Assumes the default of 12 kanji per level: Body(1, 5) is question 17. It returns a
    // changeable body even from a const TinyData, because the bodies are held by shared pointer.
    CrossKanjiQuestionBody& Body(int level, int i) const { return *questions.crossKanjiQuestion[level * 12 + i]; }
    Manager Loaded() const
    {
        Manager manager;
        // The checks run inside this call and throw on a broken set, so a test has to make its
        // changes to the data before calling Loaded.
        manager.SetQuestionData(questions, levels);
        return manager;
    }
};

TEST(CrossKanjiResourceTest, TheShippedFilesLoadAndEveryBodyIsFoundByPosition)
{
    Manager manager;
    ASSERT_NO_THROW(manager.loadCrossKanjiQuestionData());
    const CrossKanjiLevelKanjiLists& levels = manager.Levels();
    // Fatal, because the next line takes list 1 and would otherwise read past a short list.
    ASSERT_GE(levels.getQuestionLevelNum(), 4);
    const std::u16string& firstOfLevel2 = levels.getQuestionLevelKanjiList(1).getAnswerKanjiList()[0];
    const CrossKanjiQuestionBody& body = manager.getCrossKanjiQuestionBodyData(firstOfLevel2);
    // The first kanji of level 2 sits right after all of level 1, so its position equals the
    // length of list 0. Comparing addresses proves that both lookups reach the same body, not just
    // an equal one.
    EXPECT_EQ(&body, &manager.Questions().getCrossKanjiQuestionBodyData(levels.getQuestionLevelKanjiList(0).getAnswerLevelKanjiDataNum()));
    EXPECT_EQ(body.AnswerLevel(), 2);
    manager.initCrossKanjiQuestionDebugData();
    // The debug list must hold every question in the file, none left out or doubled.
    EXPECT_EQ(manager.getQuestionKanjiListDataNum(), manager.Questions().getQuestionDataNum());
}

TEST(CrossKanjiResourceTest, BrokenResourcesAreRefusedWithTheirFault)
{
    // Each case breaks one rule of a valid set and names a part of the expected message. The
    // limits are tested one step over: removing item 11 leaves 11 of 12 kanji, and removing a list
    // leaves 3 of 4. Swapping the first two answers keeps their level right but puts them in the
    // wrong positions.
    const struct {
        const char* fault;
        std::function<void(TinyData&)> breakIt;
    } cases[] = {
        {"two level lists", [](TinyData& d) { d.levels.crossKanjiLevelKanjiList[1]->answerLevel.Set(0, Kanji(0, 0)); }},
        {"fewer than 12 kanji", [](TinyData& d) { d.levels.crossKanjiLevelKanjiList[2]->answerLevel.RemoveAt(11); }},
        {"where the level lists put", [](TinyData& d) { d.Body(0, 3).answerLevel = 2; }},
        {"where the level lists put", [](TinyData& d) { std::swap(d.questions.crossKanjiQuestion[0]->answerKanji, d.questions.crossKanjiQuestion[1]->answerKanji); }},
        {"fewer than two kanji before or after", [](TinyData& d) { d.Body(3, 0).postfixKanji.RemoveAt(1); }},
        {"without a level-list kanji", [](TinyData& d) { d.questions.crossKanjiQuestion.Add(std::make_shared<CrossKanjiQuestionBody>()); }},
        {"fewer than 4 level lists", [](TinyData& d) { d.levels.crossKanjiLevelKanjiList.RemoveAt(3); }},
    };
    for (const auto& c : cases) {
        // A fresh set for each case, since breakIt changes the data and one fault would otherwise
        // hide the next.
        TinyData data;
        c.breakIt(data);
        try {
            data.Loaded();
            ADD_FAILURE() << "accepted: " << c.fault;
        } catch (const InvalidOperationException& error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << error.what();
        }
    }
}

TEST(CrossKanjiResourceTest, AKanjiOfNoLevelListIsAClearErrorNotAnIndexAtMinusOne)
{
    const Manager manager = TinyData().Loaded();
    // The level lookup reports an unknown kanji with -1 and does not throw. The body lookup must
    // not use that value as an index, so it throws instead.
    EXPECT_EQ(manager.getAnswerLevel(u"鬱"), -1);
    EXPECT_THROW(manager.getCrossKanjiQuestionBodyData(u"鬱"), ArgumentException);
    // Four levels of 12 kanji give positions 0 to 47, so 48 is the first one out of range.
    EXPECT_THROW(manager.Questions().getCrossKanjiQuestionBodyData(48), ArgumentException);
}

TEST(CrossKanjiStageTableTest, ThirtyStagesWithTheirLevelsDummiesAndLimits)
{
    // Stages are written from 1 as the player sees them, and the loop subtracts 1 for the 0-based
    // calls. The rows touch both sides of the changes in time limit: stage 10 has 30 seconds and
    // 11 has 26, stage 20 has 26 and 21 has 22.
    const struct {
        int stage, level, dummy, limit;
    } rows[] = {{1, 1, 0, 30}, {5, 2, 1, 30}, {10, 4, 2, 30}, {11, 1, 1, 26}, {20, 4, 7, 26}, {21, 2, 4, 22}, {30, 4, 7, 22}};
    EXPECT_EQ(Manager::crossKanjiQuizModeAllStageNum(), 30);
    for (const auto& row : rows) {
        EXPECT_EQ(Manager::crossKanjiQuizModeAnswerLevel(row.stage - 1), row.level) << row.stage;
        EXPECT_EQ(Manager::crossKanjiQuizModeStageDataDummySelectionNum(row.stage - 1), row.dummy) << row.stage;
        EXPECT_EQ(Manager::crossKanjiQuizModeLimitTime(row.stage - 1), static_cast<float>(row.limit)) << row.stage;
    }
    // Index 30 would be stage 31, one past the end of the table.
    EXPECT_THROW(Manager::crossKanjiQuizModeAnswerLevel(30), ArgumentException);
}

TEST(CrossKanjiStageDrawTest, EachLevelIsDealtOutFiveAtATimeAndWraps)
{
    Manager manager = TinyData().Loaded();
    manager.initializeShuffleQuestionList();
    // The order is random, so the expected draws are written as positions in this shuffled list
    // and hold for any shuffle.
    const List<std::u16string> level1 = manager.shuffledQuestionKanjiList(0);
    const auto expect = [&](const List<std::u16string>& drawn, std::initializer_list<int> positions) {
        List<std::u16string> want;
        for (int p : positions)
            want.Add(level1[p]);
        EXPECT_EQ(V(drawn), V(want));
    };
    // The argument is the 0-based stage. Stages 0 to 3 all draw from level 1 and share its index,
    // so each stage goes on where the one before stopped.
    expect(manager.createCrossKanjiQuizModeQuestionData(0), {0, 1, 2, 3, 4});
    expect(manager.createCrossKanjiQuizModeQuestionData(1), {5, 6, 7, 8, 9});
    EXPECT_EQ(manager.shuffledQuestionKanjiIndexList()[0], 10);
    manager.setShuffledQuestionKanjiIndexList({10, 0, 0, 0});
    // Starting at 10 in a list of 12, the draw takes 10 and 11, then wraps to 0, 1 and 2. The next
    // start is therefore (10 + 5) % 12 = 3.
    expect(manager.createCrossKanjiQuizModeQuestionData(2), {10, 11, 0, 1, 2});
    EXPECT_EQ(manager.shuffledQuestionKanjiIndexList()[0], 3);
    // 12 equals the list's length, one past its last position. The draw must accept it as a start
    // and begin again at 0.
    manager.setShuffledQuestionKanjiIndexList({12, 0, 0, 0});
    expect(manager.createCrossKanjiQuizModeQuestionData(3), {0, 1, 2, 3, 4});
    // Twelve different kanji in a list for a level of twelve: the shuffle neither lost nor doubled
    // one.
    EXPECT_EQ(std::set<std::u16string>(level1.begin(), level1.end()).size(), 12u) << "a shuffle of the whole level";
}

// Stage 1's choices: the answer and seven random kanji of its level, none a shown neighbour.
TEST(CrossKanjiSelectionTest, RandomChoicesComeFromTheAnswersLevel)
{
    TinyData data;
    const Manager manager = data.Loaded();
    const CrossKanjiQuestionBody& body = data.Body(0, 0);
    // With false the answer is shown as a circle; with true, as in the related-choices test below,
    // the answer itself is put in.
    const CrossKanjiQuestionDispData disp = CrossKanjiSelectionDraw::MakeDisp(body, false);
    EXPECT_EQ(disp.answerString, u"○");
    // The last argument is how many wrong choices are drawn at random from the level. With 7 they
    // all are, and the answer makes eight.
    const CrossKanjiSelection selection = CrossKanjiSelectionDraw::MakeSelection(manager, body, disp, 7);
    ASSERT_EQ(selection.choices.Count(), 8);
    EXPECT_EQ(selection.choices[selection.correctSelectionNo], body.AnswerKanji());
    EXPECT_EQ(std::set<std::u16string>(selection.choices.begin(), selection.choices.end()).size(), 8u);
    for (const auto& kanji : selection.choices)
        EXPECT_TRUE(data.levels.crossKanjiLevelKanjiList[0]->answerLevel.Contains(kanji));
}

// With the whole dummy level related: kanji that complete a shown word, topped up from the level.
TEST(CrossKanjiSelectionTest, RelatedChoicesCompleteAShownWordAndAreToppedUp)
{
    TinyData data;
    const CrossKanjiQuestionBody& body = data.Body(3, 0);
    // Gives the three next kanji of level 4 one of the answer's own prefixes: i = 1 and 3 get the
    // second, i = 2 the first. Both shown prefixes thus have a match.
    for (int i = 1; i <= 3; ++i)
        data.Body(3, i).prefixKanji.Add(body.prefixKanji[i % 2]);
    // A match through a postfix in level 2 shows that the search for related kanji is not limited
    // to the answer's level.
    data.Body(1, 5).postfixKanji.Add(body.postfixKanji[0]);
    const Manager manager = data.Loaded();
    const CrossKanjiQuestionDispData disp = CrossKanjiSelectionDraw::MakeDisp(body, true);
    EXPECT_EQ(disp.answerString, body.AnswerKanji());
    const List<std::u16string> related = CrossKanjiSelectionDraw::RelatedKanji(manager.Questions(), disp);
    // File order puts Body(1, 5) at position 17, before the answer at 36 and its neighbours at 37
    // to 39.
    const List<std::u16string> expected {data.Body(1, 5).AnswerKanji(), body.AnswerKanji(), data.Body(3, 1).AnswerKanji(),
        data.Body(3, 2).AnswerKanji(), data.Body(3, 3).AnswerKanji()};
    EXPECT_EQ(V(related), V(expected)) << "in file order, the answer among them until the choices leave it out";
    // With 0 random choices all seven wrong ones should be related. There are fewer than seven, so
    // the rest is filled up from the level.
    const CrossKanjiSelection selection = CrossKanjiSelectionDraw::MakeSelection(manager, body, disp, 0);
    ASSERT_EQ(selection.choices.Count(), 8);
    // Starts at 1 because related[0] is the level 2 kanji, about which nothing is asserted. Index
    // 1 is the answer, which must be among the choices in any case.
    for (int i = 1; i < related.Count(); ++i)
        EXPECT_TRUE(selection.choices.Contains(related[i]));
    EXPECT_EQ(std::set<std::u16string>(selection.choices.begin(), selection.choices.end()).size(), 8u);
}

// A level with too few kanji left for the wrong choices ends in the argument error, never a hang.
TEST(CrossKanjiSelectionTest, TooFewKanjiLeftIsTheArgumentError)
{
    const TinyData data;
    const CrossKanjiQuestionBody& body = data.Body(0, 0);
    const CrossKanjiQuestionDispData disp = CrossKanjiSelectionDraw::MakeDisp(body, false);
    List<std::u16string> level;
    // Eight kanji including the answer, Kanji(0, 0), leave exactly the seven wrong choices needed.
    // The list is passed in directly because a loaded set may not have fewer than 12 per level.
    for (int i = 0; i < 8; ++i)
        level.Add(Kanji(0, i));
    EXPECT_NO_THROW(CrossKanjiSelectionDraw::MakeSelection(data.questions, level, body, disp, 7)) << "seven left";
    // Now six are left for seven places, so the seventh draw finds nothing.
    level.RemoveAt(7);
    EXPECT_THROW(CrossKanjiSelectionDraw::MakeSelection(data.questions, level, body, disp, 7), ArgumentException);
    EXPECT_THROW(CrossKanjiSelectionDraw::MakeSelection(data.questions, level, body, disp, 0), ArgumentException)
        << "the top-up of too few related kanji too";
}

} // namespace
} // namespace game::test
