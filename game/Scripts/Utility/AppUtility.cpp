/*
 * Draws random integers while avoiding given values, and measures a UI element on the screen. The
 * draw first counts the free values, throws if there are none, then makes a single draw among them
 * and maps it past the omitted ones, so it never has to retry.
 */
#include "Utility/AppUtility.h"

#include "Core/RectTransform.h"
#include "Framework/ArgumentException.h"
#include "Framework/GameRandom.h"

#include <algorithm>
#include <set>

namespace game {

int AppUtility::RandRangeAppointOmit(int min, int max, int omit)
{
    List<int> omitList;
    omitList.Add(omit);
    return RandRangeAppointOmit(min, max, omitList, false);
}

int AppUtility::RandRangeAppointOmit(int min, int max, const List<int>& omitList, bool isCheck)
{
    // The free count below repeats this test, so a full range throws the same exception with or
    // without isCheck.
    if (isCheck)
        CheckRandRangeAndOmitListCount(min, max, omitList);
    const int free = FreeValueCount(min, max, omitList);
    if (free <= 0)
        ThrowRangeFull(min, max, omitList.Count());
    // An empty or reversed range has only min to give, and the free count has just shown that min
    // is not omitted.
    if (max <= min)
        return min;
    // The k-th value the list leaves free: one draw, whatever the generator gives.
    const std::set<int> omitted(omitList.begin(), omitList.end());
    // With min 0, max 5 and omitted 1 and 3, free is 3; draws 0, 1 and 2 become 0, 2 and 4. The
    // shift works only because the set yields the omitted values in ascending order, without
    // duplicates.
    long long value = static_cast<long long>(min) + GameRandom::Range(0, free);
    for (int o : omitted)
        if (o >= min && o <= value)
            ++value;
    return static_cast<int>(value);
}

void AppUtility::CheckRandRangeAndOmitListCount(int min, int max, int omitListCount)
{
    // Widened because max - min can overflow an int.
    if (static_cast<long long>(omitListCount) >= static_cast<long long>(max) - min)
        ThrowRangeFull(min, max, omitListCount);
}

void AppUtility::CheckRandRangeAndOmitListCount(int min, int max, const List<int>& omitList)
{
    if (FreeValueCount(min, max, omitList) <= 0)
        ThrowRangeFull(min, max, omitList.Count());
}

// How many values the generator can give that the list does not omit; a range whose maximum is
// not above its minimum gives only its minimum.
int AppUtility::FreeValueCount(int min, int max, const List<int>& omitList)
{
    if (max <= min)
        return omitList.Contains(min) ? 0 : 1;
    // The set drops duplicates, which would otherwise be subtracted twice.
    std::set<int> inside;
    for (int value : omitList)
        if (value >= min && value < max)
            inside.insert(value);
    const long long width = static_cast<long long>(max) - min;
    // Capped so that the count of a very wide range still fits an int.
    return static_cast<int>(std::min<long long>(width - static_cast<long long>(inside.size()), 1 << 30));
}

engine::Rect AppUtility::CalcurateScreenSpaceRect(const engine::RectTransform& rectTransform)
{
    const auto corners = rectTransform.GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    const engine::Vector3 topLeft = corners[1];
    const engine::Vector3 bottomRight = corners[3];
    return {topLeft.x, bottomRight.y, bottomRight.x - topLeft.x, topLeft.y - bottomRight.y};
}

void AppUtility::ThrowRangeFull(int min, int max, int omitListCount)
{
    throw ArgumentException("RandRangeAppointOmit: min= " + std::to_string(min) + ", max = " + std::to_string(max) +
        ", omitListCount=" + std::to_string(omitListCount));
}

} // namespace game
