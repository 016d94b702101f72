/*
 * Pins down the list's visible behaviour together with its inner bookkeeping: the capacity of its
 * store, the values in unused slots and a version number that counts changes. The version is what
 * lets iteration notice a list that was altered midway, so the tests check which calls raise it
 * and by how much. Sorting is tried on sizes and inputs chosen to reach its different paths, with
 * std::sort as the reference.
 */
#include "Framework/List.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

// Copies the whole store, unused slots included, whereas ToArray gives the live elements only.
template <class T>
std::vector<T> Store(const List<T>& list)
{
    return std::vector<T>(list.Items().begin(), list.Items().end());
}

TEST(ListTest, CapacityGrowsFromZeroToFourThenDoubles)
{
    List<int> list;
    EXPECT_EQ(list.Capacity(), 0);
    // The store grows on the first and fifth add and again on the ninth, when 8 slots are full.
    const std::vector<int> expected = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        list.Add(static_cast<int>(i));
        EXPECT_EQ(list.Capacity(), expected[i]) << "after add " << i + 1;
    }
    list.Clear();
    // Clear drops the elements but keeps the store.
    EXPECT_EQ(list.Capacity(), 16);
    EXPECT_EQ(list.Count(), 0);

    List<int> sized(3);
    sized.AddRange(std::vector<int> {1, 2, 3, 4, 5, 6, 7});
    // Doubling 3 gives 6, but 7 are needed, so the capacity becomes exactly 7.
    EXPECT_EQ(sized.Capacity(), 7); // doubling falls short of what is needed
}

TEST(ListTest, StoreHoldsLiveElementsThenDefaults)
{
    List<std::shared_ptr<int>> records;
    const auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    records.Add(a);
    records.Add(b);
    records.RemoveAt(0);
    // The freed slot is reset to null; otherwise the store would keep a removed record alive.
    EXPECT_EQ(Store(records), (std::vector<std::shared_ptr<int>> {b, nullptr, nullptr, nullptr}));

    List<std::u16string> texts {u"x", u"y", u"z"};
    texts.Remove(u"x");
    EXPECT_EQ(Store(texts), (std::vector<std::u16string> {u"y", u"z", u""}));

    List<int> numbers {1, 2, 3, 4, 5};
    numbers.RemoveAll([](int v) { return v % 2 == 1; });
    EXPECT_EQ(Store(numbers), (std::vector<int> {2, 4, 0, 0, 0}));
}

TEST(ListTest, EveryChangeRaisesTheVersion)
{
    // One call or sequence and the amount by which it must raise the version.
    struct Change {
        const char* name;
        std::function<void(List<int>&)> apply;
        int raise;
    };
    // Each row runs on a fresh list of 3, 1, 2. A sized source counts as one change, or none if it
    // is empty, while an unsized source is added element by element and counts once for each.
    // Clearing an empty list and sorting a single element still count.
    const Change changes[] = {
        {"Add", [](List<int>& l) { l.Add(9); }, 1},
        {"Insert", [](List<int>& l) { l.Insert(1, 9); }, 1},
        {"Remove found", [](List<int>& l) { l.Remove(2); }, 1},
        {"Remove missing", [](List<int>& l) { l.Remove(42); }, 0},
        {"RemoveAt", [](List<int>& l) { l.RemoveAt(0); }, 1},
        {"Set", [](List<int>& l) { l.Set(0, 5); }, 1},
        {"Clear", [](List<int>& l) { l.Clear(); }, 1},
        {"Clear twice",
            [](List<int>& l) {
                l.Clear();
                l.Clear();
            },
            2},
        {"Sort", [](List<int>& l) { l.Sort(); }, 1},
        {"Sort of one",
            [](List<int>& l) {
                // Removing two elements is one change, and sorting the one left is the second.
                l.RemoveRange(0, 2);
                l.Sort([](int a, int b) { return a - b; });
            },
            2},
        {"Reverse", [](List<int>& l) { l.Reverse(); }, 1},
        {"AddRange sized",
            [](List<int>& l) {
                l.AddRange(std::vector<int> {7, 8});
            },
            1},
        {"AddRange sized empty", [](List<int>& l) { l.AddRange(std::vector<int> {}); }, 0},
        {"AddRange unsized",
            [](List<int>& l) { l.AddRange(std::views::iota(0, 3) | std::views::filter([](int) { return true; })); }, 3},
        {"SetCapacity", [](List<int>& l) { l.SetCapacity(40); }, 0},
        {"reads",
            [](List<int>& l) {
                (void)l.Contains(1);
                (void)l.IndexOf(2);
                (void)l.ToArray();
            },
            0},
    };
    for (const Change& change : changes) {
        List<int> list {3, 1, 2};
        change.apply(list);
        EXPECT_EQ(list.Version(), change.raise) << change.name;
    }
}

TEST(ListTest, ConstructorsMatchTheirSource)
{
    // Expected count, capacity and version right after a list has been made.
    struct Shape {
        const char* name;
        List<int> list;
        int count, capacity, version;
    };
    std::istringstream words("5 6 7 8 9");
    // The version shows how a list was filled. A sized copy fits exactly and starts at version 0,
    // while adding five elements singly grows the store from 4 to 8 and reaches version 5. Stored
    // data keeps the version it was given.
    const Shape shapes[] = {
        {"empty", List<int>(), 0, 0, 0},
        {"capacity", List<int>(10), 0, 10, 0},
        {"sized sequence", List<int>(std::vector<int> {1, 2, 3}), 3, 3, 0},
        {"enumerated", List<int>::FromEnumeration(std::vector<int> {1, 2, 3, 4, 5}), 5, 8, 5},
        {"unsized sequence", List<int>(std::ranges::istream_view<int>(words)), 5, 8, 5},
        {"stored", List<int>::FromStored({1, 2, 0, 0, 0, 0}, 2, 17), 2, 6, 17},
        {"range", List<int> {1, 2, 3, 4}.GetRange(1, 2), 2, 2, 0},
        {"converted", List<int> {1, 2, 3}.ConvertAll([](int v) { return v * 2; }), 3, 3, 0},
        {"found", List<int> {1, 2, 3}.FindAll([](int v) { return v > 1; }), 2, 4, 2},
    };
    for (const Shape& s : shapes) {
        EXPECT_EQ(s.list.Count(), s.count) << s.name;
        EXPECT_EQ(s.list.Capacity(), s.capacity) << s.name;
        EXPECT_EQ(s.list.Version(), s.version) << s.name;
    }
    EXPECT_THROW(List<int>(-1), ArgumentOutOfRangeException);
    // A size of 3 cannot fit a store of 2 slots.
    EXPECT_THROW(List<int>::FromStored({1, 2}, 3, 0), ArgumentException);
}

TEST(ListTest, StoredSlotsPastSizeSurviveUntouched)
{
    // Only the first two slots are live; 7 and 8 are leftovers that stay in the store as given.
    const auto list = List<int>::FromStored({1, 2, 7, 8}, 2, 3);
    EXPECT_EQ(Store(list), (std::vector<int> {1, 2, 7, 8}));
    EXPECT_EQ(list.ToArray(), (std::vector<int> {1, 2}));
}

TEST(ListTest, EditingOperations)
{
    List<int> list {1, 2, 3};
    list.Insert(0, 0);
    // Inserting at the count itself is allowed and appends.
    list.Insert(4, 4);
    list.InsertRange(2, std::vector<int> {8, 9});
    EXPECT_EQ(list.ToArray(), (std::vector<int> {0, 1, 8, 9, 2, 3, 4}));
    // The list is source and target at once, so the 7 elements must be read correctly even though
    // the store grows.
    list.AddRange(list); // a list added to itself
    EXPECT_EQ(list.Count(), 14);
    // Drops the appended copy, so the checks below see the 7 elements from before.
    list.RemoveRange(7, 7);
    EXPECT_EQ(list.IndexOf(9), 3);
    // With no match the result is the type's default value, so 0 does not tell a miss from a found
    // 0.
    EXPECT_EQ(list.Find([](int v) { return v > 100; }), 0);
    EXPECT_EQ(list.FindLast([](int v) { return v < 3; }), 2);
    EXPECT_TRUE(list.Exists([](int v) { return v == 8; }));
    EXPECT_FALSE(list.TrueForAll([](int v) { return v < 9; }));
}

TEST(ListTest, OutOfRangeAccessThrows)
{
    List<int> list {1, 2};
    EXPECT_THROW(list[2], ArgumentOutOfRangeException);
    EXPECT_THROW(list[-1], ArgumentOutOfRangeException);
    EXPECT_THROW(list.Set(2, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(2), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(3, 0), ArgumentOutOfRangeException);
    // Index and count are each valid alone, but 1 + 2 passes the end, which gives a different
    // exception type.
    EXPECT_THROW(list.RemoveRange(1, 2), ArgumentException);
    // The capacity may not drop below the 2 live elements.
    EXPECT_THROW(list.SetCapacity(1), ArgumentOutOfRangeException);
    // None of the failed calls counted as a change.
    EXPECT_EQ(list.Version(), 0);
}

TEST(ListTest, IterationStopsWhenTheListChanges)
{
    List<int> list {1, 2, 3};
    int sum = 0;
    for (int v : list)
        sum += v;
    EXPECT_EQ(sum, 6);
    // The Add happens while the loop stands on 2, and the exception comes when the loop moves on.
    EXPECT_THROW(for (int v : list) if (v == 2) list.Add(4), InvalidOperationException);
}

TEST(ListTest, BoolListsWork)
{
    List<bool> flags;
    flags.Add(true);
    flags.Add(false);
    EXPECT_TRUE(flags[0]);
    // The store has grown to four slots, and the unused two hold false.
    EXPECT_EQ(Store(flags), (std::vector<bool> {true, false, false, false}));
}

TEST(ListTest, SortOrdersAnySizeAndSurvivesBrokenComparisons)
{
    // The fixed seed gives the same input on each run.
    std::mt19937 random(7);
    // 16 and 17 stand on both sides of the limit below which insertion sort takes over.
    for (int n : {0, 1, 2, 3, 5, 16, 17, 100, 1000}) {
        std::vector<int> values(static_cast<std::size_t>(n));
        for (int& v : values)
            v = static_cast<int>(random() % 50);
        // The list takes its copy before the reference vector is sorted.
        List<int> list(values);
        // Subtraction cannot overflow here because the values lie between 0 and 49.
        list.Sort([](int a, int b) { return a - b; });
        std::sort(values.begin(), values.end());
        EXPECT_EQ(list.ToArray(), values) << n;

        // Never answers "equal", so it is no strict order: the sort must still end in bounds.
        List<int> broken(values);
        broken.Sort([](int a, int b) { return a > b ? -1 : 1; });
        EXPECT_EQ(broken.Count(), n);
    }
    List<int> descending {1, 3, 2};
    // A comparison that returns bool is read as "a goes first", giving descending order. Read as
    // an int, true would be 1 and put the larger element later.
    descending.Sort([](int a, int b) { return a > b; });
    EXPECT_EQ(descending.ToArray(), (std::vector<int> {3, 2, 1}));
}

TEST(ListTest, HeapsortPathSortsAdversarialInput)
{
    // Organ-pipe input of 2000 drives median-of-three deep enough to reach the depth limit.
    std::vector<int> values;
    for (int i = 0; i < 1000; ++i)
        values.push_back(i);
    for (int i = 1000; i > 0; --i)
        values.push_back(i);
    List<int> list(values);
    list.Sort();
    // The standard sort supplies the expected order for the same 2000 values.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(list.ToArray(), values);
}

TEST(ListTest, TiesKeepTheIntrosortOrder)
{
    // Insertion sort below 17 elements: equal keys keep their relative order.
    using Pair = std::pair<int, char>;
    // The letters record the starting order, so b must still precede d, and a must precede c.
    List<Pair> pairs {{2, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {0, 'e'}};
    pairs.Sort([](const Pair& x, const Pair& y) { return x.first - y.first; });
    EXPECT_EQ(pairs.ToArray(), (std::vector<Pair> {{0, 'e'}, {1, 'b'}, {1, 'd'}, {2, 'a'}, {2, 'c'}}));
}

} // namespace
} // namespace game
