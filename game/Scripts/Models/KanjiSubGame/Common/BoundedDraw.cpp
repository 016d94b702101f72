/*
 * Draws indexes, numbers and characters at random without retrying: the free candidates are
 * counted first, then one random number selects among them, and an empty choice throws before that
 * number is drawn.
 */
#include "Models/KanjiSubGame/Common/BoundedDraw.h"

#include <algorithm>
#include <climits>
#include <set>

namespace game {

int BoundedDraw::PickFrom(const std::vector<int>& left, int count, std::string_view what)
{
    if (left.empty())
        ThrowNothingLeft(what, count);
    return left[static_cast<std::size_t>(GameRandom::Range(0, static_cast<int>(left.size())))];
}

int BoundedDraw::Value(int min, int max, const List<int>& taken, std::string_view what)
{
    std::set<long long> inside;
    for (int value : taken)
        if (value >= min && value < max)
            inside.insert(value);
    // For min 1, max 6 and taken 2, 3, 3, 9 the set holds 2 and 3, so width is 5 and free is 3. A
    // max below min counts as width 0.
    const long long width = std::max(0LL, static_cast<long long>(max) - min);
    const long long free = std::min<long long>(width - static_cast<long long>(inside.size()), INT_MAX);
    if (free <= 0)
        ThrowNothingLeft(what, width);
    // The drawn rank among the free values, moved past every taken value at or below it.
    long long value = min + GameRandom::Range(0, static_cast<int>(free));
    // The set's ascending order matters: with 2 and 3 taken, a start of 2 moves to 3, which is
    // taken too, and then to 4.
    for (long long omitted : inside)
        if (omitted <= value)
            ++value;
    return static_cast<int>(value);
}

char16_t BoundedDraw::Character(char16_t minChar, char16_t maxChar, const List<char16_t>& taken, std::string_view what)
{
    List<int> omitted;
    for (char16_t c : taken)
        omitted.Add(c);
    // The sum is an int, so a maxChar of 0xFFFF gives 65536 instead of wrapping to 0.
    return static_cast<char16_t>(Value(minChar, maxChar + 1, omitted, what));
}

void BoundedDraw::ThrowNothingLeft(std::string_view what, long long count)
{
    throw ArgumentException(
        "BoundedDraw: nothing left to draw of " + std::to_string(count) + " " + std::string(what));
}

} // namespace game
