#pragma once
// Random integers of a half-open range that avoid given values; the screen rectangle of a UI element.
#include "Framework/List.h"
#include "Math/Rect.h"

#include <string>

namespace engine {
class RectTransform;
}

namespace game {

class AppUtility final {
public:
    AppUtility() = delete;

    // A value of [min, max) other than omit; ArgumentException when there is none.
    static int RandRangeAppointOmit(int min, int max, int omit);
    // A value of [min, max) not in omitList; ArgumentException when none is free. With isCheck
    // the count of distinct omitted values inside the range is checked first.
    static int RandRangeAppointOmit(int min, int max, const List<int>& omitList, bool isCheck);
    // ArgumentException when omitListCount >= max - min.
    static void CheckRandRangeAndOmitListCount(int min, int max, int omitListCount);
    // The same test over the distinct values of omitList that lie inside the range.
    static void CheckRandRangeAndOmitListCount(int min, int max, const List<int>& omitList);
    // x and width from the top-left and bottom-right world corners, y from the bottom edge. UI
    // elements are drawn on the screen without a camera, so world points are screen points.
    static engine::Rect CalcurateScreenSpaceRect(const engine::RectTransform& rectTransform);

private:
    static int FreeValueCount(int min, int max, const List<int>& omitList);
    [[noreturn]] static void ThrowRangeFull(int min, int max, int omitListCount);
};

} // namespace game
