/*
 * Keeps elements in one owned array and shifts them by index within it. Methods that add elements
 * make room through EnsureCapacity, which ends in Reallocate; they and the removing methods move
 * elements with At and finish in Changed. Changed raises the version that an Iterator compares
 * with the one it was created with, so a range-for over the list throws after a change, while
 * queries that loop by index do not notice it. Removals reset the slots they free to T {}, and
 * Sort hands the live part to IntroSort.
 */
#pragma once
// The game's growable list, kept as the save files store it: a backing store of exactly
// Capacity() slots (live elements first, the rest value-initialised), a size, and a change
// counter raised by every change. A new list has capacity 0; adding to a full list raises the
// capacity to 4, or doubles it. Reads go through operator[]; writes through Set, Add and the rest.
// Iterators throw InvalidOperationException once the list has changed under them. A list read from
// a nil in a save file is a null list (Null()): empty, and null until its first change.
#include "Framework/ArgumentException.h"
#include "Framework/ArgumentOutOfRangeException.h"
#include "Framework/IntroSort.h"
#include "Framework/InvalidOperationException.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

template <class T>
class List;

// Keeps List arguments out of the sequence constructor. Without it, copying a non-const list would
// pick that template over List(const List&) and lose the spare slots, the version and the null
// state.
template <class T>
inline constexpr bool isGameList = false;
template <class T>
inline constexpr bool isGameList<List<T>> = true;

// A sequence whose elements convert to T, other than a game list (those are copied as they are).
template <class Range, class T>
concept SequenceOf = std::ranges::input_range<Range> && std::convertible_to<std::ranges::range_reference_t<Range>, T> &&
    !isGameList<std::remove_cvref_t<Range>>;

template <class T>
class List final {
public:
    using value_type = T;
    class Iterator;

    List() = default;

    // Allocates slots but holds no elements: List<int>(5) has Count() 0 and Capacity() 5, whereas
    // List<int>{5} holds one element, 5.
    explicit List(int capacity)
    {
        if (capacity < 0)
            throw ArgumentOutOfRangeException("capacity");
        Reallocate(capacity);
    }

    List(const List& other) { *this = other; }
    List(List&& other) noexcept { *this = std::move(other); }

    List& operator=(const List& other)
    {
        if (this != &other) {
            // Copies the whole store, spare slots included, before any member changes: if an
            // element's copy throws, this list is still as it was.
            items = Copy(other.items.get(), other.slots, other.slots);
            slots = other.slots;
            used = other.used;
            version = other.version;
            isNull = other.isNull;
        }
        return *this;
    }

    List& operator=(List&& other) noexcept
    {
        // The source ends up as an empty, non-null list without a store; the version is copied,
        // not reset.
        items = std::move(other.items);
        slots = std::exchange(other.slots, 0);
        used = std::exchange(other.used, 0);
        version = other.version;
        isNull = std::exchange(other.isNull, false);
        return *this;
    }

    // A sized sequence is copied into a store of exactly its size (version 0); any other
    // sequence is added element by element, as FromEnumeration does.
    template <SequenceOf<T> Range>
    explicit List(Range&& sequence)
    {
        if constexpr (std::ranges::sized_range<Range>)
            AssignAll(sequence);
        else
            for (auto&& element : sequence)
                Add(element);
    }

    List(std::initializer_list<T> elements) { AssignAll(elements); }

    // Adds one element at a time: capacity grows 4, 8, 16... and the version counts the adds.
    template <std::ranges::input_range Range>
    static List FromEnumeration(Range&& sequence)
    {
        List list;
        for (auto&& element : sequence)
            list.Add(element);
        return list;
    }

    // Rebuilds a stored list: the store's length is the capacity, slots past size are kept as given.
    static List FromStored(const std::vector<T>& store, int size, int version)
    {
        return FromStored(std::vector<T>(store), size, version);
    }

    static List FromStored(std::vector<T>&& store, int size, int version)
    {
        if (size < 0 || static_cast<std::size_t>(size) > store.size())
            throw ArgumentException("stored list size outside its store");
        List list;
        const int count = static_cast<int>(store.size());
        list.items = std::make_unique<T[]>(static_cast<std::size_t>(count));
        std::move(store.begin(), store.end(), list.items.get());
        list.slots = count;
        list.used = size;
        list.version = version;
        return list;
    }

    // The list a save file holds as nil: empty, and written back as nil until it is first changed.
    static List Null()
    {
        List list;
        list.isNull = true;
        return list;
    }

    // ---- state
    bool IsNull() const { return isNull; }
    int Count() const { return used; }
    std::size_t size() const { return static_cast<std::size_t>(used); } // a sized range for std::ranges
    int Capacity() const { return Slots(); }
    int Version() const { return version; }
    std::span<const T> Items() const { return {items.get(), static_cast<std::size_t>(slots)}; } // whole store

    void SetCapacity(int capacity)
    {
        // Shrinking below the live elements is refused. The version stays the same, so iterators
        // remain valid, as they hold an index rather than a pointer; references from operator[] do
        // not survive the move to a new store.
        if (capacity < used)
            throw ArgumentOutOfRangeException("capacity");
        if (capacity != slots)
            Reallocate(capacity);
    }

    // ---- element access
    const T& operator[](int index) const
    {
        CheckIndex(index);
        return items[index];
    }

    void Set(int index, T value)
    {
        CheckIndex(index);
        items[index] = std::move(value);
        Changed();
    }

    // ---- changes
    void Add(T item)
    {
        // item is a parameter by value, so Add(list[0]) stays correct when the store is replaced
        // here: the copy was made before the call.
        if (used == Slots())
            EnsureCapacity(used + 1);
        items[static_cast<std::size_t>(used++)] = std::move(item);
        Changed();
    }

    void Insert(int index, T item)
    {
        if (index < 0 || index > used)
            throw ArgumentOutOfRangeException("index");
        if (used == Slots())
            EnsureCapacity(used + 1);
        // Works from the back because source and target overlap: inserting at 1 into a, b, c moves
        // c to slot 3, then b to slot 2. With index == used nothing moves.
        std::move_backward(At(index), At(used), At(used + 1));
        *At(index) = std::move(item);
        ++used;
        Changed();
    }

    template <std::ranges::input_range Range>
    void AddRange(Range&& sequence)
    {
        InsertRange(used, std::forward<Range>(sequence));
    }

    // A sized sequence goes in as one change (none when empty); any other one element by element.
    template <std::ranges::input_range Range>
    void InsertRange(int index, Range&& sequence)
    {
        if (index < 0 || index > used)
            throw ArgumentOutOfRangeException("index");
        if constexpr (std::ranges::sized_range<Range>) {
            // The sequence is copied first because it may be this very list: growing replaces the
            // store, and the shift below moves elements the sequence would still be reading.
            std::vector<T> copy(std::ranges::begin(sequence), std::ranges::end(sequence));
            const int count = static_cast<int>(copy.size());
            // Returning before Changed leaves the version alone and keeps a null list null.
            if (count == 0)
                return;
            EnsureCapacity(used + count);
            std::move_backward(At(index), At(used), At(used + count));
            std::move(copy.begin(), copy.end(), At(index));
            used += count;
            Changed();
        } else {
            for (auto&& element : sequence)
                Insert(index++, element);
        }
    }

    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        if (index < 0)
            return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index)
    {
        CheckIndex(index);
        // used drops first, so used + 1 is the old end: removing index 1 of a, b, c moves c to
        // slot 1 and resets slot 2, so the spare slot holds on to nothing.
        --used;
        std::move(At(index + 1), At(used + 1), At(index));
        *At(used) = T {};
        Changed();
    }

    void RemoveRange(int index, int count)
    {
        if (index < 0 || count < 0)
            throw ArgumentOutOfRangeException(index < 0 ? "index" : "count");
        // Written as a subtraction so that index + count cannot overflow; an index past the end
        // gives a negative left side and fails as well.
        if (used - index < count)
            throw ArgumentException("Offset and length were out of bounds for the array.");
        if (count == 0)
            return;
        std::move(At(index + count), At(used), At(index));
        std::fill(At(used - count), At(used), T {});
        used -= count;
        Changed();
    }

    template <class Predicate>
    int RemoveAll(Predicate&& match)
    {
        // free is the next slot to keep an element in. The first loop skips the leading elements
        // that stay, so a list without a match is left unchanged; the second closes the gaps in
        // order. For 1, 2, 3, 4 and a match on even numbers, free stops at 1, 3 moves to slot 1,
        // slots 2 and 3 are reset, and 2 is returned.
        int free = 0;
        while (free < used && !std::invoke(match, std::as_const(items[free])))
            ++free;
        if (free >= used)
            return 0;
        for (int current = free + 1; current < used; ++current)
            if (!std::invoke(match, std::as_const(items[current])))
                items[free++] = std::move(items[current]);
        std::fill(At(free), At(used), T {});
        const int removed = used - free;
        used = free;
        Changed();
        return removed;
    }

    void Clear()
    {
        // Only the elements go; the capacity stays. Changed also runs for an empty list, so
        // clearing a null list makes it non-null.
        std::fill(At(0), At(used), T {});
        used = 0;
        Changed();
    }

    void Reverse()
    {
        std::reverse(At(0), At(used));
        Changed();
    }

    // compare(a, b) answers an int (< 0: a first) or a bool (a before b).
    template <class Compare>
    void Sort(Compare&& compare)
    {
        // Gives IntroSort one three-way answer. A bool compare may be asked both ways round: under
        // <, 3 and 3 give false twice and so 0, while 5 and 3 give 1.
        auto comparison = [&compare](const T& a, const T& b) -> int {
            if constexpr (std::same_as<std::invoke_result_t<Compare&, const T&, const T&>, bool>)
                return std::invoke(compare, a, b) ? -1 : (std::invoke(compare, b, a) ? 1 : 0);
            else
                return static_cast<int>(std::invoke(compare, a, b));
        };
        // The depth limit comes from slots, not used: 20 elements in 32 slots give FloorLog2(32) =
        // 6 and a limit of 12.
        IntroSort::Sort(items.get(), slots, 0, used, comparison);
        Changed();
    }

    void Sort()
    {
        Sort([](const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); });
    }

    // ---- queries
    int IndexOf(const T& item) const
    {
        for (int i = 0; i < used; ++i)
            if (items[i] == item)
                return i;
        return -1;
    }

    int LastIndexOf(const T& item) const
    {
        for (int i = used - 1; i >= 0; --i)
            if (items[i] == item)
                return i;
        return -1;
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    template <class Predicate>
    int FindIndex(Predicate&& match) const
    {
        for (int i = 0; i < used; ++i)
            if (std::invoke(match, items[i]))
                return i;
        return -1;
    }

    // The first match, or T's default value.
    template <class Predicate>
    T Find(Predicate&& match) const
    {
        const int index = FindIndex(match);
        return index < 0 ? T {} : items[index];
    }

    template <class Predicate>
    T FindLast(Predicate&& match) const
    {
        for (int i = used - 1; i >= 0; --i)
            if (std::invoke(match, items[i]))
                return items[i];
        return T {};
    }

    template <class Predicate>
    List FindAll(Predicate&& match) const
    {
        List found;
        for (const T& item : *this)
            if (std::invoke(match, item))
                found.Add(item);
        return found;
    }

    template <class Predicate>
    bool Exists(Predicate&& match) const
    {
        return FindIndex(match) >= 0;
    }

    template <class Predicate>
    bool TrueForAll(Predicate&& match) const
    {
        for (const T& item : *this)
            if (!std::invoke(match, item))
                return false;
        return true;
    }

    template <class Action>
    void ForEach(Action&& action) const
    {
        // An action that changes the list makes the increment after it throw, even when it ran on
        // the last element.
        for (const T& item : *this)
            std::invoke(action, item);
    }

    // A list of exactly Count() slots holding converter's results.
    template <class Converter>
    auto ConvertAll(Converter&& converter) const -> List<std::invoke_result_t<Converter&, const T&>>
    {
        // Room for all results is reserved up front, so Add does not reallocate; the version its
        // calls raised is then set back to 0.
        List<std::invoke_result_t<Converter&, const T&>> converted(used);
        for (int i = 0; i < used; ++i)
            converted.Add(std::invoke(converter, items[i]));
        converted.version = 0;
        return converted;
    }

    List GetRange(int index, int count) const
    {
        if (index < 0 || count < 0)
            throw ArgumentOutOfRangeException(index < 0 ? "index" : "count");
        if (used - index < count)
            throw ArgumentException("Offset and length were out of bounds for the array.");
        List range(count);
        std::copy(At(index), At(index + count), range.items.get());
        range.used = count;
        return range;
    }

    std::vector<T> ToArray() const { return std::vector<T>(At(0), At(used)); }

    // ---- iteration
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, used); }

    // Must not outlive its list. Reading and advancing check both version and position; comparing
    // checks neither, so reaching end() does not throw.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;

        reference operator*() const
        {
            Check();
            return list->items[index];
        }
        pointer operator->() const { return &**this; }
        Iterator& operator++()
        {
            Check();
            ++index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return list == other.list && index == other.index; }

    private:
        friend class List;
        Iterator(const List* owner, int position) : list(owner), index(position), version(owner->version) {}

        void Check() const
        {
            // Tested first, so a list shortened during the loop is reported as modified rather
            // than as finished.
            if (list->version != version)
                throw InvalidOperationException("Collection was modified; enumeration operation may not execute.");
            if (index >= list->used)
                throw InvalidOperationException("Enumeration already finished.");
        }

        const List* list = nullptr;
        int index = 0;
        int version = 0;
    };

private:
    // ConvertAll writes the private version of a List with another element type, which is a
    // separate class.
    template <class U>
    friend class List;

    int Slots() const { return slots; }
    T* At(int index) { return items.get() + index; }
    const T* At(int index) const { return items.get() + index; }

    static std::unique_ptr<T[]> Copy(const T* from, int count, int capacity)
    {
        auto store = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        std::copy(from, from + count, store.get());
        return store;
    }

    // Has to follow each change to the elements: open iterators notice it only through version,
    // and a null list stops being null here.
    void Changed()
    {
        ++version;
        isNull = false;
    }

    void Reallocate(int capacity)
    {
        // An allocated store, even one of 0 slots, means the list is no longer null.
        isNull = false;
        auto store = std::make_unique<T[]>(static_cast<std::size_t>(capacity));
        std::move(At(0), At(used), store.get());
        items = std::move(store);
        slots = capacity;
    }

    // Exactly the sequence's elements in exactly as many slots; version unchanged.
    template <class Range>
    void AssignAll(const Range& sequence)
    {
        const int count = static_cast<int>(std::ranges::size(sequence));
        items = std::make_unique<T[]>(static_cast<std::size_t>(count));
        std::ranges::copy(sequence, items.get());
        slots = used = count;
    }

    void CheckIndex(int index) const
    {
        // Tested against used, not slots: spare slots exist but cannot be reached by index.
        if (index < 0 || index >= used)
            ThrowIndexOutOfRange();
    }

    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowIndexOutOfRange()
    {
        throw ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection.");
    }

    void EnsureCapacity(int minimum)
    {
        if (Slots() >= minimum)
            return;
        // Doubles the store, or goes straight to minimum when that is more: 4 slots asked for 14
        // become 14, not 8.
        int capacity = Slots() == 0 ? 4 : Slots() * 2;
        capacity = std::max(capacity, minimum);
        SetCapacity(capacity);
    }

    // Sole owner of the store; null in a list that never allocated one.
    std::unique_ptr<T[]> items;
    int slots = 0;
    // Live elements occupy slots 0 to used - 1; used never exceeds slots.
    int used = 0;
    int version = 0;
    // True only while there are neither elements nor slots.
    bool isNull = false;
};

} // namespace game
