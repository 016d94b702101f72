/*
 * Takes part in the layout pass while enabled, and resizes its rectangle one axis at a time, with
 * axis 0 for width and 1 for height.
 */
#include "UI/ContentSizeFitter.h"

#include "Core/GameObject.h"
#include "UI/LayoutSystem.h"
#include "UI/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::OnEnable() { LayoutSystem::Register(*this); }

void ContentSizeFitter::OnDisable() { LayoutSystem::Unregister(*this); }

void ContentSizeFitter::SetLayout(int axis)
{
    if (fit_[axis] == FitMode::Unconstrained)
        return;
    RectTransform& rect = transform();
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                      : LayoutUtility::GetPreferredSize(rect, axis);
    // The rectangle's size along the axis becomes `size` whatever its anchors stretch.
    const float current = axis == 0 ? rect.rect().width : rect.rect().height;
    // Only the difference is added, so the anchors' share stays. With a parent 120 wide, stretched
    // anchors and a delta of -20, the width is 100; a wanted 160 adds 60, and the delta becomes
    // 40.
    Vector2 delta = rect.sizeDelta();
    (axis == 0 ? delta.x : delta.y) += size - current;
    rect.SetSizeDelta(delta);
}

} // namespace engine
