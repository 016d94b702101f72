/*
 * Checks the stroke table of the kana and the forms computed from it. The first test reads the
 * table file at QUORRIN_KANA_STROKES, adds the derived forms and looks for gaps, while the others
 * feed short tables written in place, so their outcome does not hang on the data file. Coordinates
 * grow rightwards and downwards.
 */
#include <gtest/gtest.h>

#include "KanaForms.h"
#include "KanaShape.h"

#include <fstream>
#include <set>
#include <sstream>

namespace kana_model {
namespace {

std::vector<KanaShape> Table()
{
    std::ifstream in(QUORRIN_KANA_STROKES);
    std::string error;
    auto shapes = ReadKanaShapes(in, error);
    EXPECT_EQ(error, "");
    return shapes;
}

TEST(KanaShapeTest, TheTableAndItsDerivedFormsHoldEveryKanaOfTheModes)
{
    std::set<char32_t> held;
    for (const KanaShape& shape : WithDerivedForms(Table(), true))
        held.insert(shape.character);
    std::u32string missing;
    // Every hiragana and katakana but the obsolete ゐ ゑ ヰ ヱ and the voiced ヷ to ヺ.
    for (char32_t c = U'ぁ'; c <= U'ゖ'; ++c)
        if (c != U'ゐ' && c != U'ゑ' && !held.count(c))
            missing += c;
    for (char32_t c = U'ァ'; c <= U'ヶ'; ++c)
        if (c != U'ヰ' && c != U'ヱ' && !held.count(c))
            missing += c;
    if (!held.count(U'ー'))
        missing += U'ー';
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first U+" << std::hex
                                 << (missing.empty() ? 0u : static_cast<unsigned>(missing[0]));
}

TEST(KanaShapeTest, DerivedFormsAddTheMarksAtTheUpperRightAndDrawSmallFormsSmallAndLow)
{
    const std::vector<KanaShape> base {{U'か', {{{20, 30}, {80, 30}}, {{40, 10}, {30, 90}}}}};
    const auto all = WithDerivedForms(base, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].character, U'が');
    ASSERT_EQ(all[1].strokes.size(), 4u);
    EXPECT_GT(all[1].strokes[2].front().x, 75);
    EXPECT_LT(all[1].strokes[3].back().y, 25);
    EXPECT_LE(all[1].strokes[0].back().x, 80) << "the base drawn smaller to make room";
    EXPECT_EQ(all[2].character, U'ゕ');
    // The base reaches up to y 10, so a bound of 36 on every point shows that the top of the small
    // form came down.
    for (const Path& stroke : all[2].strokes)
        for (const Pt& p : stroke)
            EXPECT_GE(p.y, 36);
    EXPECT_EQ(WithDerivedForms({{U'は', base[0].strokes}}, false).size(), 3u) << "ば and ぱ";
}

TEST(KanaShapeTest, AMalformedLineIsNamed)
{
    const char* tables[] = {"あ 10,10 20,20\nい 10,10 / 20\n", "あ 10,10 20,20\nい 10,10 120,20\n",
        "あ 10,10 20,20\nab 10,10\n", "あ 10,10 20,20\nい\n"};
    for (const char* text : tables) {
        std::istringstream in(text);
        std::string error;
        EXPECT_TRUE(ReadKanaShapes(in, error).empty()) << text;
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

} // namespace
} // namespace kana_model
