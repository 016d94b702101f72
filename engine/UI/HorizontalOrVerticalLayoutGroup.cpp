/*
 * Sums the children's sizes along the stacking direction and takes the largest across it, then
 * divides the real size among them. CalculateLayoutInput stores the totals for an axis and
 * SetLayout reads them back, so it must run first for that axis.
 */
#include "UI/HorizontalOrVerticalLayoutGroup.h"

#include "Core/GameObject.h"
#include "UI/LayoutUtility.h"

#include <algorithm>

namespace engine {

// A child whose size is not controlled reports its current size as both minimum and preferred, so
// its slot shrinks no further.
HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(
    const RectTransform& child, int axis) const
{
    ChildSizes sizes {};
    if (!controlSize_[axis]) {
        sizes.min = sizes.preferred = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
        sizes.flexible = 0;
    } else {
        sizes.min = LayoutUtility::GetMinSize(child, axis);
        sizes.preferred = LayoutUtility::GetPreferredSize(child, axis);
        sizes.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives every child at least one share of the surplus, even one that asks for
    // none.
    if (forceExpand_[axis])
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis)
{
    const float padding = Padding(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True when the axis is not the stacking one: for a vertical group on axis 0 and a horizontal
    // group on axis 1.
    const bool alongOtherAxis = isVertical_ != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    for (const RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after every child, but n children have only n - 1 gaps.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetLayoutInput(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis)
{
    const Rect rect = transform().rect();
    const float size = axis == 0 ? rect.width : rect.height;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical_ != (axis == 1);
    const std::vector<RectTransform*> children = RectChildren();
    if (alongOtherAxis) {
        const float inner = size - Padding(axis);
        for (RectTransform* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // A flexible child may fill the inner size; any other stops at its preferred size.
            // With an inner size of 100, a minimum of 20 and a preferred size of 60, the result is
            // 60 if not flexible and 100 if flexible.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : std::max(s.min, s.preferred));
            const float start = StartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
            }
        }
        return;
    }
    const float totalMin = axis == 0 ? minWidth() : minHeight();
    const float totalPreferred = axis == 0 ? preferredWidth() : preferredHeight();
    const float totalFlexible = axis == 0 ? flexibleWidth() : flexibleHeight();
    float position = LeadingPadding(axis);
    float flexibleMultiplier = 0;
    // Surplus goes to flexible children by share: a size of 400 with 300 preferred and 2 shares
    // gives 50 per share. If nobody is flexible, the whole row is aligned instead, and its padding
    // is subtracted because the totals include it.
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0)
            position = StartOffset(axis, totalPreferred - Padding(axis));
        else
            flexibleMultiplier = surplus / totalFlexible;
    }
    // Below the preferred total all children shrink by the same fraction: with totals of 100 and
    // 300, a size of 200 puts each halfway between its minimum and preferred size. Equal totals
    // would divide by zero, so they keep 0.
    float minMaxLerp = 0;
    if (totalMin != totalPreferred)
        minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (RectTransform* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            // The child keeps its own size and is aligned within its slot: 60 wide in a slot of
            // 100 at alignment 0.5 starts 20 in.
            SetChildAlongAxis(*child, axis, position + (childSize - own) * alignment);
        }
        // Advances by the slot, not by the child's own size, so the following children keep their
        // places.
        position += childSize + spacing_;
    }
}

} // namespace engine
