/*
 * Pins the functional helpers for lists: finders that answer an Option, maps, filters and folds
 * that build new results, reductions, flattening, predicates and text joining. Most checks pair a
 * normal list with an empty one, because the empty case decides between an undefined Option, a
 * truth value and an empty text. Callbacks may return a plain value or one wrapped by
 * StructUtil::Wrap, and both must give the same kind of result.
 */
#include "Utility/Extentions/ListExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using utility::ListExtensions;

TEST(UtilityListExtensionsTest, FindersAnswerOptions)
{
    const List<int> list {3, 8, 5};
    // Both 8 and 5 pass the test; the finder answers the one that comes first in the list.
    EXPECT_EQ(ListExtensions::FindOption(list, [](int v) { return v > 4; }).Get(), 8);
    EXPECT_FALSE(ListExtensions::FindOption(list, [](int v) { return v > 9; }).IsDefined());
    EXPECT_EQ(ListExtensions::ElementAtOption(list, 2).Get(), 5);
    // An index on either side of the range, -1 or the count 3, gives an undefined Option and does
    // not throw.
    EXPECT_FALSE(ListExtensions::ElementAtOption(list, -1).IsDefined());
    EXPECT_FALSE(ListExtensions::ElementAtOption(list, 3).IsDefined());
    EXPECT_EQ(ListExtensions::FirstOption(list).Get(), 3);
    EXPECT_EQ(ListExtensions::LastOption(list).Get(), 5);
    EXPECT_FALSE(ListExtensions::LastOption(List<int>()).IsDefined());
}

TEST(UtilityListExtensionsTest, MapsFiltersAndFoldsLeaveTheSource)
{
    const List<int> list {1, 2, 3, 4};
    EXPECT_EQ(ListExtensions::Filter(list, [](int v) { return v % 2 == 0; }).ToArray(), (std::vector {2, 4}));
    EXPECT_EQ(ListExtensions::FilterNot(list, [](int v) { return v % 2 == 0; }).ToArray(), (std::vector {1, 3}));
    EXPECT_EQ(ListExtensions::Map(list, [](int v) { return v * 10; }).ToArray(), (std::vector {10, 20, 30, 40}));
    EXPECT_EQ(ListExtensions::Map(list, [](int v) { return StructUtil::Wrap(v > 2); }).ToArray(),
        (std::vector {false, false, true, true}));
    // The accumulator has its own type and grows from the left: ">" becomes ">1", then ">12", up
    // to ">1234". A fold from the right would reverse the digits.
    EXPECT_EQ(ListExtensions::FoldLeft(
                  list, std::u16string(u">"), [](std::u16string a, int v) { return a + char16_t(u'0' + v); }),
        u">1234");
    EXPECT_EQ(ListExtensions::FoldLeft(list, 0, [](int a, int v) { return StructUtil::Wrap(a + v); }), 10);
    EXPECT_EQ(ListExtensions::ZipWithIndex(List<char> {'a', 'b'}).ToArray(),
        (std::vector<std::pair<char, int>> {{'a', 0}, {'b', 1}}));
    EXPECT_EQ(list.ToArray(), (std::vector {1, 2, 3, 4}));
    // After all the calls above the source still has its contents and a Version of 0.
    EXPECT_EQ(list.Version(), 0);
}

TEST(UtilityListExtensionsTest, ReduceLeftOption)
{
    // Counts the callback's runs, since an empty list and a single element must be answered
    // without calling it.
    int calls = 0;
    auto minus = [&](int a, int b) {
        ++calls;
        return a - b;
    };
    EXPECT_FALSE(ListExtensions::ReduceLeftOption(List<int>(), minus).IsDefined());
    EXPECT_EQ(ListExtensions::ReduceLeftOption(List<int> {7}, minus).Get(), 7);
    EXPECT_EQ(calls, 0);
    // Subtraction shows the grouping: (10 - 3) - 2 is 5, while grouping from the right would give
    // 10 - (3 - 2), which is 9.
    EXPECT_EQ(ListExtensions::ReduceLeftOption(List<int> {10, 3, 2}, minus).Get(), 5);
    EXPECT_EQ(
        ListExtensions::ReduceLeftOption(List<int> {10, 3, 2}, [](int a, int b) { return StructUtil::Wrap(a * b); })
            .Get(),
        60);
}

TEST(UtilityListExtensionsTest, FlattenJoinAndPredicates)
{
    const List<List<int>> nested {List<int> {1}, List<int> {}, List<int> {2, 3}};
    // Empty inner lists, and undefined Options below, add nothing and leave no gap in the result.
    EXPECT_EQ(ListExtensions::Flatten(nested).ToArray(), (std::vector {1, 2, 3}));
    const List<Option<int>> options {Some(1), None<int>(), Some(3)};
    EXPECT_EQ(ListExtensions::Flatten(options).ToArray(), (std::vector {1, 3}));
    EXPECT_EQ(ListExtensions::FlatMap(List<int> {1, 2},
                  [](int v) {
                      return List<int> {v, v};
                  })
                  .ToArray(),
        (std::vector {1, 1, 2, 2}));
    EXPECT_EQ(ListExtensions::Join(List<std::u16string> {u"a", u"b", u"c"}, u", "), u"a, b, c");
    EXPECT_EQ(ListExtensions::Join(List<std::u16string> {}, u", "), u"");

    const List<int> empty;
    auto positive = [](int v) { return v > 0; };
    // No element of an empty list can break the condition, so All and None hold, while Any and
    // NotAll, their opposites, do not.
    EXPECT_TRUE(ListExtensions::All(empty, positive));
    EXPECT_FALSE(ListExtensions::Any(empty, positive));
    EXPECT_FALSE(ListExtensions::NotAll(empty, positive));
    EXPECT_TRUE(ListExtensions::None(empty, positive));
    EXPECT_TRUE(ListExtensions::IsEmpty(empty));
    EXPECT_TRUE(ListExtensions::NotAll(List<int> {1, -1}, positive));
    EXPECT_TRUE(ListExtensions::NonEmpty(List<int> {0}));
}

TEST(UtilityListExtensionsTest, MkString)
{
    const List<int> numbers {1, 2, 3};
    EXPECT_EQ(ListExtensions::MkString(numbers, u"[", u", ", u"]"), u"[1, 2, 3]");
    EXPECT_EQ(ListExtensions::MkString(List<int>(), u"[", u", ", u"]"), u"[]");
    EXPECT_EQ(ListExtensions::MkString(List<int> {1, 2}), u"12");
    EXPECT_EQ(ListExtensions::MkString(List<int> {1, 2}, u"-"), u"1-2");
    // Bools are written with a capital letter, and a std::vector is accepted as well as a List.
    EXPECT_EQ(ListExtensions::MkString(std::vector<bool> {true, false}, u"/"), u"True/False");
    // A null pointer is written as empty text but still counts as an element, so its separator
    // stays.
    const std::vector<std::shared_ptr<int>> records {std::make_shared<int>(4), nullptr};
    EXPECT_EQ(ListExtensions::MkString(records, u","), u"4,");
}

} // namespace
} // namespace game
