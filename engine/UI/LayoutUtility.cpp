/*
 * Settles on one size per axis for an object by asking its live, enabled layout elements. A single
 * pass tracks the best value and its priority.
 */
#include "UI/LayoutUtility.h"

#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "UI/ILayoutElement.h"

#include <algorithm>

namespace engine {

namespace {

float Value(const ILayoutElement& element, int axis, LayoutUtility::Size size)
{
    switch (size) {
    case LayoutUtility::Size::Min: return axis == 0 ? element.minWidth() : element.minHeight();
    case LayoutUtility::Size::Preferred: return axis == 0 ? element.preferredWidth() : element.preferredHeight();
    case LayoutUtility::Size::Flexible: return axis == 0 ? element.flexibleWidth() : element.flexibleHeight();
    }
    return -1;
}

} // namespace

float LayoutUtility::Get(const RectTransform& rect, int axis, Size size)
{
    float best = 0;
    // Starts below any ordinary priority, so the first element with an opinion is taken. If there
    // is none, the result is 0.
    int bestPriority = -1000000;
    for (Component* component : rect.gameObject().components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component);
        if (element == nullptr || !component->IsAlive())
            continue;
        if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr && !behaviour->enabled())
            continue;
        const float value = Value(*element, axis, size);
        // Checked before the priority, so an element without an opinion can't hide a lower one: -1
        // at priority 1 beside 64 at priority 0 gives 64.
        if (value < 0)
            continue;
        const int priority = element->layoutPriority();
        if (priority > bestPriority) {
            best = value;
            bestPriority = priority;
        } else if (priority == bestPriority) {
            best = std::max(best, value);
        }
    }
    return best;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    // Min and preferred may come from different elements, so a min of 80 can exceed a preferred
    // 50; the answer is then 80.
    return std::max(Get(rect, axis, Size::Min), Get(rect, axis, Size::Preferred));
}

} // namespace engine
