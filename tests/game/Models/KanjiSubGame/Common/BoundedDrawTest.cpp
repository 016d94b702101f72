// The sub-games' bounded draw: it picks only among what is left, every left item can come, and when
// nothing is left it raises the argument error at once instead of drawing forever.
#include "Framework/GameRandom.h"
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

// GameRandom's generator is static state shared by the whole process, so TearDown clears it after
// each test. Without that, a fixed draw set in one test would carry over into later ones.
class BoundedDrawTest : public ::testing::Test {
protected:
    void TearDown() override { GameRandom::SetGenerator(nullptr); }
    // Draws always give the random range's n-th value.
    static void DrawNth(int n)
    {
        // The upper bound is exclusive, and the cap at max - 1 keeps a large n inside the range.
        // For (0, 3), n = 3 gives 2, not 3.
        GameRandom::SetGenerator([n](int min, int max) { return std::min(min + n, max - 1); });
    }
};

List<std::u16string> Crests() { return List<std::u16string> {u"桐", u"葵", u"菱", u"藤"}; }

TEST_F(BoundedDrawTest, EveryItemLeftCanBeDrawnAndNoTakenOne)
{
    const List<int> taken {1, 3};
    std::set<int> seen;
    // Three values are left (0, 2 and 4), so n = 0 to 2 reaches each of them and n = 3 repeats the
    // last through the cap.
    for (int n = 0; n < 4; ++n) {
        DrawNth(n);
        seen.insert(BoundedDraw::Value(0, 5, taken, "questions"));
    }
    EXPECT_EQ(seen, (std::set<int> {0, 2, 4}));
    // n = 1 means the second item left. Without 葵 the crests are 桐, 菱, 藤, which gives 菱. For the
    // kana, あ lies between ぁ and ぃ, so the second one left is ぃ; the range includes its last
    // character.
    DrawNth(1);
    EXPECT_EQ(BoundedDraw::Item(Crests(), [](const std::u16string& c) { return c != u"葵"; }, "crests"), u"菱");
    EXPECT_EQ(BoundedDraw::Character(u'ぁ', u'ぃ', List<char16_t> {u'あ'}, "kana"), u'ぃ');
}

TEST_F(BoundedDrawTest, NothingLeftRaisesTheArgumentError)
{
    // The message must contain the name passed to the draw, so a log tells which draw ran dry.
    // Other exception types are not caught here and fail the test by themselves.
    const auto expectError = [](auto draw, const std::string& what) {
        try {
            draw();
            ADD_FAILURE() << what << " drew something";
        } catch (const ArgumentException& error) {
            EXPECT_NE(std::string(error.what()).find(what), std::string::npos) << error.what();
        }
    };
    // The taken list may be unsorted and may hold values outside the range: 7 changes nothing,
    // while 2, 0 and 1 use up all of 0 to 2.
    expectError([] { BoundedDraw::Value(0, 3, List<int> {2, 0, 1, 7}, "questions"); }, "questions");
    // An empty range has nothing to draw even with an empty taken list, as the upper bound 4 is
    // exclusive.
    expectError([] { BoundedDraw::Value(4, 4, List<int> {}, "stages"); }, "stages");
    expectError([] { BoundedDraw::Index(3, [](int) { return false; }, "idioms"); }, "idioms");
    expectError([] { BoundedDraw::Character(u'ァ', u'ア', List<char16_t> {u'ア', u'ァ'}, "kana chips"); }, "kana chips");
    // Three crests pass the filter, so it is the fourth draw that finds nothing left.
    expectError([] { BoundedDraw::Distinct(Crests(), 4, [](const auto& c) { return c != u"桐"; }, "crests"); }, "crests");
}

TEST_F(BoundedDrawTest, DistinctDrawsDifferentItemsUntilTheLastOneLeft)
{
    // Taking the first item left each time makes the order predictable: 桐, then 菱, then 藤, the
    // third draw using up the last one.
    DrawNth(0);
    const List<std::u16string> drawn =
        BoundedDraw::Distinct(Crests(), 3, [](const std::u16string& c) { return c != u"葵"; }, "crests");
    EXPECT_EQ(std::vector<std::u16string>(drawn.begin(), drawn.end()), (std::vector<std::u16string> {u"桐", u"菱", u"藤"}));
}

} // namespace
} // namespace game::test
