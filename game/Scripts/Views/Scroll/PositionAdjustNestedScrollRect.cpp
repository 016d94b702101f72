/*
 * Ending a drag starts a routine that waits, stops the scrolling, finds the page from the
 * content's x and tweens the content there. The dragging and snapping flags guard the content:
 * while either is set, SnapTo and SetPageIndex return without effect. prevPageIndex takes the
 * target page when a snap starts, not when it arrives.
 */
#include "Views/Scroll/PositionAdjustNestedScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"
#include "Routines/Routine.h"
#include "Routines/Wait.h"
#include "Tweens/Tween.h"

namespace game {

void PositionAdjustNestedScrollRect::Awake()
{
    // An empty list leaves the size as it was, so a size set earlier survives.
    if (!posXList.empty())
        SetMaxContentSize(static_cast<int>(posXList.size()));
}

void PositionAdjustNestedScrollRect::OnBeginDrag(engine::PointerEventData& eventData)
{
    NestedScrollRect::OnBeginDrag(eventData);
    dragging = true;
}

void PositionAdjustNestedScrollRect::OnEndDrag(engine::PointerEventData& eventData)
{
    NestedScrollRect::OnEndDrag(eventData);
    dragging = false;
    // A drag that ends during an earlier wait replaces it, so the wait starts over from the latest
    // release.
    if (snapRoutine)
        StopRoutine(snapRoutine);
    snapRoutine = StartRoutine(SnapRoutine());
}

int PositionAdjustNestedScrollRect::PageAt(const std::vector<float>& positions, float x)
{
    const int count = static_cast<int>(positions.size());
    if (count < 2)
        return 0;
    for (int i = 0; i < count; ++i) {
        // The last page has no next page and measures its half-interval against the previous one.
        // With positions 0, -640 and -1280 the half is 320: x = -400 gives page 1, while x = -320
        // lies on a shared bound and gives page 0, which is tested first.
        const int neighbour = i + 1 < count ? i + 1 : i - 1;
        const float half = std::abs(positions[neighbour] - positions[i]) / 2;
        if (positions[i] - half <= x && x <= positions[i] + half)
            return i;
    }
    return 0;
}

engine::Routine PositionAdjustNestedScrollRect::SnapRoutine()
{
    co_await engine::Wait::Seconds(intervalSeconds);
    StopMovement();
    if (content())
        SnapTo(PageAt(posXList, content()->anchoredPosition().x));
}

int PositionAdjustNestedScrollRect::Clamp(int page) const { return std::clamp(page, 0, std::max(0, LastPage())); }

void PositionAdjustNestedScrollRect::SetContentX(float x)
{
    if (!content())
        return;
    engine::Vector2 position = content()->anchoredPosition();
    position.x = x;
    content()->SetAnchoredPosition(position);
}

void PositionAdjustNestedScrollRect::SnapTo(int page)
{
    if (dragging || snapping || posXList.empty() || !content())
        return;
    snapping = true;
    // Clamp follows the size that was set, which can exceed the list; the second limit keeps the
    // index inside posXList.
    const int target = std::min(Clamp(page), static_cast<int>(posXList.size()) - 1);
    prevPageIndex = target;
    engine::TweenSpec<float> spec;
    spec.from = content()->anchoredPosition().x;
    spec.to = posXList[target];
    spec.seconds = snapSeconds;
    spec.ease = easeType;
    spec.onUpdate = [this](float x) { SetContentX(x); };
    spec.onComplete = [this] { snapping = false; };
    engine::Tween::Value(*this, spec);
}

void PositionAdjustNestedScrollRect::SetPageIndex(int page)
{
    if (dragging || snapping || posXList.empty())
        return;
    const int target = std::min(Clamp(page), static_cast<int>(posXList.size()) - 1);
    SetContentX(posXList[target]);
    prevPageIndex = target;
}

} // namespace game
