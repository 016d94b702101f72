#pragma once
// The mutating list toolkit: random picks, remove-and-return, pop, dequeue and the in-place
// shuffle. (The functional toolkit is game::utility's.)
#include "Framework/ArgumentOutOfRangeException.h"
#include "Framework/GameLog.h"
#include "Framework/GameRandom.h"
#include "Framework/List.h"

namespace game::framework {

class ListExtensions final {
public:
    // Swaps each position with a random position of the whole list; returns the same list.
    template <class T>
    static List<T>& Shuffle(List<T>& list)
    {
        for (int i = 0; i < list.Count(); ++i) {
            const int j = GameRandom::Range(0, list.Count());
            T saved = list[i];
            list.Set(i, list[j]);
            list.Set(j, std::move(saved));
        }
        return list;
    }

    // Reads the element at targetNo, then removes the first element equal to it.
    template <class T>
    static T GetAndRemove(List<T>& list, int targetNo)
    {
        if (targetNo < 0 || targetNo >= list.Count()) {
            GameLog::Error(u"リストの範囲を超えています！(ListCount : {0}, No : {1})", list.Count(), targetNo);
            throw ArgumentOutOfRangeException("index");
        }
        T target = list[targetNo];
        list.Remove(target);
        return target;
    }

    template <class T>
    static T Pop(List<T>& list)
    {
        return GetAndRemove(list, list.Count() - 1);
    }

    template <class T>
    static T Dequeue(List<T>& list)
    {
        return GetAndRemove(list, 0);
    }

    template <class T>
    static T GetAtRandom(const List<T>& list)
    {
        if (list.Count() == 0)
            GameLog::Error(u"リストが空です！");
        return list[GameRandom::Range(0, list.Count())];
    }

    template <class T>
    static T GetAndRemoveAtRandom(List<T>& list)
    {
        T drawn = GetAtRandom(list);
        list.Remove(drawn);
        return drawn;
    }
};

} // namespace game::framework
