#pragma once
// The one way the sub-games draw something new: a question, a distractor, a kana chip, a crest, an
// idiom, a neighbour kanji. A draw picks uniformly among the items still left (those the caller's
// test lets through) with a single random number, so it always ends; when nothing is left it raises
// an ArgumentException, which the global error handler turns into the error popup.
//
//   const int index = BoundedDraw::Index(questions.Count(), [&](int i) { return !asked.Contains(i); },
//       "family crest questions");
//   const auto choices = BoundedDraw::Distinct(crests, 3, [&](const auto& c) { return c != answer; }, "crests");
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"
#include "Framework/List.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class BoundedDraw final {
public:
    BoundedDraw() = delete;

    // An index of [0, count) that isLeft accepts.
    template <class IsLeft>
    static int Index(int count, IsLeft&& isLeft, std::string_view what)
    {
        std::vector<int> left;
        for (int i = 0; i < count; ++i)
            if (isLeft(i))
                left.push_back(i);
        return PickFrom(left, count, what);
    }

    // An item of the list that isLeft accepts.
    template <class T, class IsLeft>
    static const T& Item(const List<T>& items, IsLeft&& isLeft, std::string_view what)
    {
        return items[Index(items.Count(), [&](int i) { return isLeft(items[i]); }, what)];
    }

    // A value of [min, max) not in taken: the bounded form of a redraw-until-new integer draw.
    static int Value(int min, int max, const List<int>& taken, std::string_view what);
    // A character of [minChar, maxChar] (both included) not in taken.
    static char16_t Character(char16_t minChar, char16_t maxChar, const List<char16_t>& taken, std::string_view what);

    // count different items that isLeft accepts, in draw order; the error when fewer are left.
    template <class T, class IsLeft>
    static List<T> Distinct(const List<T>& items, int count, IsLeft&& isLeft, std::string_view what)
    {
        std::vector<bool> drawn(static_cast<std::size_t>(items.Count()), false);
        List<T> result;
        for (int n = 0; n < count; ++n) {
            const int i = Index(
                items.Count(), [&](int k) { return !drawn[static_cast<std::size_t>(k)] && isLeft(items[k]); }, what);
            drawn[static_cast<std::size_t>(i)] = true;
            result.Add(items[i]);
        }
        return result;
    }

private:
    static int PickFrom(const std::vector<int>& left, int count, std::string_view what);
    [[noreturn]] static void ThrowNothingLeft(std::string_view what, long long count);
};

} // namespace game
