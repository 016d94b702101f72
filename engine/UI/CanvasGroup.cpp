/*
 * Walks from an object up to the root and refuses interaction at the first enabled group that
 * forbids it.
 */
#include "UI/CanvasGroup.h"

#include "Core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object)
{
    for (const RectTransform* node = &object.transform(); node != nullptr; node = node->parent()) {
        bool stop = false;
        for (CanvasGroup* group : node->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled())
                continue;
            if (!group->interactable_)
                return false;
            // Takes effect only after the whole object is checked, so another group on the same
            // object can still refuse.
            stop = stop || group->ignoreParentGroups_;
        }
        if (stop)
            return true;
    }
    return true;
}

} // namespace engine
