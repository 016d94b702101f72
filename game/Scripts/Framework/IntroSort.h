#pragma once
// The unstable introspective sort of the game's list: median-of-three quicksort, insertion sort
// below 17 elements, heapsort past the depth limit. Equal elements end up in the same order as
// the original program's sort. The partition loops are bounded, so a comparison that is not a
// strict order (say, one that never answers 0) leaves the elements in some order instead of
// reading outside the range.
#include <utility>

namespace game {

class IntroSort final {
public:
    // Sorts keys[index, index + length) of an array of arrayLength slots (the depth limit
    // follows the whole array); compare(a, b) < 0 when a goes first.
    template <class T, class Compare>
    static void Sort(T* keys, int arrayLength, int index, int length, Compare&& compare)
    {
        if (length < 2)
            return;
        Step(keys, index, index + length - 1, 2 * FloorLog2(arrayLength), compare);
    }

private:
    static constexpr int sizeThreshold = 16;

    static int FloorLog2(int n)
    {
        int result = 0;
        for (; n >= 1; n /= 2)
            ++result;
        return result;
    }

    template <class T, class Compare>
    static void Step(T* keys, int lo, int hi, int depthLimit, Compare& compare)
    {
        while (hi > lo) {
            const int size = hi - lo + 1;
            if (size <= sizeThreshold) {
                SmallSort(keys, lo, hi, compare);
                return;
            }
            if (depthLimit == 0) {
                Heapsort(keys, lo, hi, compare);
                return;
            }
            --depthLimit;
            const int p = Partition(keys, lo, hi, compare);
            Step(keys, p + 1, hi, depthLimit, compare);
            hi = p - 1;
        }
    }

    template <class T, class Compare>
    static void SmallSort(T* keys, int lo, int hi, Compare& compare)
    {
        const int size = hi - lo + 1;
        if (size == 2) {
            SwapIfGreater(keys, compare, lo, hi);
        } else if (size == 3) {
            SwapIfGreater(keys, compare, lo, hi - 1);
            SwapIfGreater(keys, compare, lo, hi);
            SwapIfGreater(keys, compare, hi - 1, hi);
        } else if (size > 3) {
            InsertionSort(keys, lo, hi, compare);
        }
    }

    template <class T, class Compare>
    static void SwapIfGreater(T* keys, Compare& compare, int a, int b)
    {
        if (a != b && compare(keys[a], keys[b]) > 0)
            std::swap(keys[a], keys[b]);
    }

    template <class T, class Compare>
    static int Partition(T* keys, int lo, int hi, Compare& compare)
    {
        const int middle = lo + ((hi - lo) >> 1);
        SwapIfGreater(keys, compare, lo, middle);
        SwapIfGreater(keys, compare, lo, hi);
        SwapIfGreater(keys, compare, middle, hi);
        const T pivot = keys[middle];
        std::swap(keys[middle], keys[hi - 1]);
        int left = lo;
        int right = hi - 1;
        while (left < right) {
            while (left < hi - 1 && compare(keys[++left], pivot) < 0) {}
            while (right > lo && compare(pivot, keys[--right]) < 0) {}
            if (left >= right)
                break;
            std::swap(keys[left], keys[right]);
        }
        if (left != hi - 1)
            std::swap(keys[left], keys[hi - 1]);
        return left;
    }

    template <class T, class Compare>
    static void InsertionSort(T* keys, int lo, int hi, Compare& compare)
    {
        for (int i = lo; i < hi; ++i) {
            int j = i;
            T t = keys[i + 1];
            while (j >= lo && compare(t, keys[j]) < 0) {
                keys[j + 1] = keys[j];
                --j;
            }
            keys[j + 1] = t;
        }
    }

    template <class T, class Compare>
    static void Heapsort(T* keys, int lo, int hi, Compare& compare)
    {
        const int n = hi - lo + 1;
        for (int i = n / 2; i >= 1; --i)
            DownHeap(keys, i, n, lo, compare);
        for (int i = n; i > 1; --i) {
            std::swap(keys[lo], keys[lo + i - 1]);
            DownHeap(keys, 1, i - 1, lo, compare);
        }
    }

    template <class T, class Compare>
    static void DownHeap(T* keys, int i, int n, int lo, Compare& compare)
    {
        T d = keys[lo + i - 1];
        while (i <= n / 2) {
            int child = 2 * i;
            if (child < n && compare(keys[lo + child - 1], keys[lo + child]) < 0)
                ++child;
            if (!(compare(d, keys[lo + child - 1]) < 0))
                break;
            keys[lo + i - 1] = keys[lo + child - 1];
            i = child;
        }
        keys[lo + i - 1] = d;
    }
};

} // namespace game
