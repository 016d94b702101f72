/*
 * Checks shuffling, removal and random picks on lists. Chance is replaced by a scripted generator,
 * so each shuffle and random removal has one exact expected result. Error lines are collected
 * through a log sink to check what is reported before an exception leaves the call.
 */
#include "Framework/Extensions/ListExtensions.h"
#include "Log/Debug.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace game {
namespace {

using framework::ListExtensions;

// Draws from a script of values and counts the draws.
class ScriptedRandom : public ::testing::Test {
protected:
    void Script(std::deque<int> values)
    {
        draws = 0;
        // The lambda keeps its own copy of the script and uses it up draw by draw. Once it is
        // empty, the lower bound is returned.
        GameRandom::SetGenerator([this, values](int min, int) mutable {
            ++draws;
            if (values.empty())
                return min;
            const int v = values.front();
            values.pop_front();
            return v;
        });
    }
    // The generator is global and points at this fixture, so it must be taken out again.
    void TearDown() override { GameRandom::SetGenerator(nullptr); }
    int draws = 0;
};

TEST_F(ScriptedRandom, ShuffleSwapsEachPositionWithAnyPosition)
{
    Script({});
    List<int> empty;
    EXPECT_EQ(&ListExtensions::Shuffle(empty), &empty);
    EXPECT_EQ(draws, 0);

    List<int> one {5};
    ListExtensions::Shuffle(one);
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(one.ToArray(), std::vector<int> {5});

    Script({2, 2, 0}); // 1 2 3 -> 3 2 1 -> 3 1 2 -> 2 1 3
    List<int> three {1, 2, 3};
    ListExtensions::Shuffle(three);
    EXPECT_EQ(three.ToArray(), (std::vector<int> {2, 1, 3}));
}

TEST_F(ScriptedRandom, RemovalsTakeTheFirstEqualElement)
{
    List<int> list {5, 7, 5};
    EXPECT_EQ(ListExtensions::GetAndRemove(list, 2), 5);
    // Index 2 picks the last 5, but removal goes by value and takes the first equal element,
    // leaving 7, 5.
    EXPECT_EQ(list.ToArray(), (std::vector<int> {7, 5}));
    // Pop takes from the end and Dequeue from the front.
    EXPECT_EQ(ListExtensions::Pop(list), 5);
    EXPECT_EQ(ListExtensions::Dequeue(list), 7);
    EXPECT_THROW(ListExtensions::Pop(list), ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::Dequeue(list), ArgumentOutOfRangeException);

    std::vector<std::string> errors;
    engine::Debug::SetSink([&errors](engine::LogType type, std::string_view line) {
        if (type == engine::LogType::Error)
            errors.emplace_back(line);
    });
    List<int> other {4, 9, 4};
    EXPECT_THROW(ListExtensions::GetAndRemove(other, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensions::GetAtRandom(List<int>()), ArgumentOutOfRangeException);
    // Reset here because the sink refers to a local vector.
    engine::Debug::Reset();
    // The failed call removed nothing.
    EXPECT_EQ(other.Count(), 3);
    EXPECT_EQ(
        errors, (std::vector<std::string> {"リストの範囲を超えています！(ListCount : 3, No : 3)", "リストが空です！"}));

    Script({2});
    // The draw of 2 picks the second 4, yet the first one is removed.
    EXPECT_EQ(ListExtensions::GetAndRemoveAtRandom(other), 4);
    EXPECT_EQ(other.ToArray(), (std::vector<int> {9, 4}));
}

} // namespace
} // namespace game
