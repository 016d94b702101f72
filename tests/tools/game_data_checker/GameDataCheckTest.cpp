/*
 * Tests the parts that the game data checks share: reading radicals and stroke counts from
 * kanjidic lines, and loading JSON through a context that collects faults. The kanji tests fill a
 * KanjiTable by hand, while the context test uses the fixture's temporary folder.
 */
#include "GameDataFixture.h"

#include <gmock/gmock.h>

namespace tools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(KanjiTableRadicals, ClassicalRadicalPrefersTheCField)
{
    KanjiTable table;
    table.AddKanjidic("海 3324 U6d77 B85 G2 S9 F200 カイ うみ {sea}\n"
                      "問 4C64 U554f B12 C30 G3 S11 F148 モン {question}\n"
                      "字 3B7A U5b57 G1 ジ {character}\n");
    // With only a B field, B85 is taken. Where a C field follows, as in B12 C30, the result is 30,
    // and with neither it is 0.
    EXPECT_EQ(table.Find(U'海')->classicalRadical, 85);
    EXPECT_EQ(table.Find(U'問')->classicalRadical, 30);
    EXPECT_EQ(table.Find(U'字')->classicalRadical, 0);
}

TEST(KanjiTableStrokes, OnlyASingleCountIsUndisputed)
{
    KanjiTable table;
    table.AddKanjidic("海 3324 U6d77 B85 G2 S9 F200 カイ {sea}\n"
                      "臣 3F43 U81e3 B131 G4 S7 S6 F638 シン {retainer}\n"
                      "字 3B7A U5b57 G1 ジ {character}\n");
    EXPECT_EQ(table.UndisputedStrokes(U'海'), 9);
    EXPECT_EQ(table.Find(U'臣')->strokes, (std::vector<int> {7, 6}));
    // Two S fields, 7 and 6, are both kept in strokes but give no undisputed count. Neither does a
    // kanji without an S field or one missing from the table.
    EXPECT_EQ(table.UndisputedStrokes(U'臣'), std::nullopt);
    EXPECT_EQ(table.UndisputedStrokes(U'字'), std::nullopt);
    EXPECT_EQ(table.UndisputedStrokes(U'山'), std::nullopt);
}

class GameDataContextTest : public GameDataFixture {};

TEST_F(GameDataContextTest, ReadJsonFaultsOnAMissingOrBrokenFile)
{
    WriteResource("Json/good.json", R"({"list": [1, 2]})");
    // The text breaks off inside the array, so the file exists but does not parse.
    WriteResource("Json/bad.json", R"({"list": [1, )");
    const WordList words;
    const KanjiTable kanji;
    const KanjiSet font;
    const GameDataReferences references {words, words, kanji, font};
    GameDataContext context(root(), references);
    ASSERT_TRUE(context.ReadJson("Json/good.json").has_value());
    EXPECT_FALSE(context.ReadJson("Json/bad.json").has_value());
    EXPECT_FALSE(context.ReadJson("Json/none.json").has_value());
    // Failures are recorded in the order of the calls, and the good file adds none. The assertion
    // also guards the two index accesses below.
    ASSERT_EQ(context.faults().size(), 2u);
    EXPECT_THAT(context.faults()[0], HasSubstr("Json/bad.json"));
    EXPECT_THAT(context.faults()[1], HasSubstr("Json/none.json"));
}

} // namespace
} // namespace tools::testing
