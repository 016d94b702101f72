/*
 * Gives layout groups their common steps: collecting children, storing measured totals, and
 * turning an offset and size into a child's anchors. A group takes part in layout passes from
 * OnEnable to OnDisable, through its entry in LayoutSystem.
 */
#include "UI/LayoutGroup.h"

#include "Core/GameObject.h"
#include "UI/LayoutElement.h"
#include "UI/LayoutSystem.h"

namespace engine {

void LayoutGroup::OnEnable() { LayoutSystem::Register(*this); }

void LayoutGroup::OnDisable() { LayoutSystem::Unregister(*this); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const
{
    std::vector<RectTransform*> children;
    const RectTransform& self = transform();
    for (int i = 0; i < self.childCount(); ++i) {
        RectTransform* child = self.GetChild(i);
        if (!child->gameObject().activeInHierarchy())
            continue;
        const LayoutElement* element = child->gameObject().GetComponent<LayoutElement>();
        if (element != nullptr && element->enabled() && element->ignoreLayout())
            continue;
        children.push_back(child);
    }
    return children;
}

void LayoutGroup::SetLayoutInput(int axis, float min, float preferred, float flexible)
{
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const
{
    // Reads the anchor as a 3 by 3 grid, row by row from the upper left, so the enum's order
    // matters. Index 5 gives 5 % 3 = 2, or 1.0 across, and 5 / 3 = 1, or 0.5 down.
    const int index = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) const
{
    const Rect rect = transform().rect();
    const float available = axis == 0 ? rect.width : rect.height;
    // With 200 available, content of 100 and padding of 10 on both sides, 80 is left over, so
    // centred content starts at 10 + 40 = 50. Oversized content makes the surplus negative.
    const float surplus = available - (requiredWithoutPadding + Padding(axis));
    return LeadingPadding(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    // Values of the other axis are read and written back unchanged.
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    Vector2 sizeDelta = child.sizeDelta(), anchored = child.anchoredPosition();
    const Vector2 pivot = child.pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0;
        if (size >= 0)
            sizeDelta.x = size;
        anchored.x = position + sizeDelta.x * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1;
        if (size >= 0)
            sizeDelta.y = size;
        // Down is negative y, measured to the pivot: position 10, size 40 and pivot 0.25 give -10
        // - 30 = -40.
        anchored.y = -position - sizeDelta.y * (1 - pivot.y);
    }
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(anchored);
}

} // namespace engine
