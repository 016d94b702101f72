/*
 * Checks random draws from a range with some values left out. The range includes min and excludes
 * max, and a draw with nothing left to pick throws instead of looping. The last test replaces the
 * random generator to pin down which value is chosen.
 */
#include "Utility/AppUtility.h"
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// From 0 to 4 there are four values, so omitting three leaves one and omitting four throws.
TEST(AppUtilityTest, CountCheck)
{
    EXPECT_NO_THROW(AppUtility::CheckRandRangeAndOmitListCount(0, 4, 3));
    try {
        AppUtility::CheckRandRangeAndOmitListCount(0, 4, 4);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "RandRangeAppointOmit: min= 0, max = 4, omitListCount=4");
    }
    // The list form counts distinct values inside the range.
    EXPECT_NO_THROW(AppUtility::CheckRandRangeAndOmitListCount(0, 4, List<int> {1, 1, 2, 2, 9, -1}));
    // The list above removes only 1 and 2, leaving 0 and 3; this one removes all four.
    EXPECT_THROW(AppUtility::CheckRandRangeAndOmitListCount(0, 4, List<int> {0, 1, 2, 3}), ArgumentException);
}

TEST(AppUtilityTest, EveryDrawEnds)
{
    struct Case {
        int min, max;
        List<int> omit;
        bool check;
        int only; // the one free value, or -100 when none is free
    };
    // Equal bounds stand for the single value 5, though an exclusive max would leave none.
    const Case cases[] = {
        {0, 4, {0, 1, 2}, true, 3},
        {0, 4, {0, 1, 2}, false, 3},
        {0, 4, {0, 0, 1, 1, 2, 2, 7}, true, 3}, // duplicates and outsiders leave 3 free
        {0, 4, {0, 1, 2, 3}, false, -100},
        {0, 4, {0, 1, 2, 3}, true, -100},
        {5, 5, {}, false, 5},
        {5, 5, {5}, false, -100},
    };
    for (const Case& c : cases) {
        // Draws are random, so each case is repeated to catch a wrong value that turns up only
        // sometimes.
        for (int i = 0; i < 20; ++i) {
            if (c.only == -100)
                EXPECT_THROW(AppUtility::RandRangeAppointOmit(c.min, c.max, c.omit, c.check), ArgumentException);
            else
                EXPECT_EQ(AppUtility::RandRangeAppointOmit(c.min, c.max, c.omit, c.check), c.only);
        }
    }
    EXPECT_THROW(AppUtility::RandRangeAppointOmit(3, 4, 3), ArgumentException);
    EXPECT_EQ(AppUtility::RandRangeAppointOmit(3, 5, 3), 4);
}

TEST(AppUtilityTest, OneDrawPicksAmongTheValuesLeft)
{
    // However the generator answers, one draw gives a value the list leaves free: the k-th of them.
    int draws = 0;
    GameRandom::SetGenerator([&](int min, int) { ++draws; return min; });
    EXPECT_EQ(AppUtility::RandRangeAppointOmit(0, 5, List<int> {0, 1, 3}, true), 2);
    GameRandom::SetGenerator([&](int, int max) { ++draws; return max - 1; });
    // The generator now picks the last free value: 0 and 2 are free here, then -3, -2 and 0 below.
    EXPECT_EQ(AppUtility::RandRangeAppointOmit(0, 5, List<int> {4, 1, 3, 9}, true), 2);
    EXPECT_EQ(AppUtility::RandRangeAppointOmit(-3, 2, List<int> {1, -1}, false), 0);
    EXPECT_EQ(draws, 3);
    // The generator refers to the local draws, so it must not stay installed after the test.
    GameRandom::SetGenerator(nullptr);
}

} // namespace
} // namespace game
