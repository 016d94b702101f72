#pragma once
// Calls an action on every component of type T on each ancestor of a transform, nearest first, in
// component order on each; it does not stop at the first match.
#include <functional>

#include "Core/GameObject.h"
#include "Core/RectTransform.h"

namespace game {

class FindInterface final {
public:
    FindInterface() = delete;

    template <class T>
    static void DoParentEventSystemHandler(engine::RectTransform& self, const std::function<void(T&)>& action)
    {
        for (engine::RectTransform* node = self.parent(); node; node = node->parent())
            for (T* handler : node->gameObject().GetComponents<T>())
                action(*handler);
    }
};

} // namespace game
