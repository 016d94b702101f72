#pragma once
// Delivery of one event to the handler components of an object, or of the nearest object up the
// hierarchy that has one. Only enabled behaviours on active objects receive events.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Input/PointerEventData.h"

#include <vector>

namespace engine {

class ExecuteEvents final {
public:
    template <class Handler>
    using Function = void (Handler::*)(PointerEventData&);

    // Calls fn on every receiving handler of the object; true when there was one.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Function<Handler> fn)
    {
        if (target == nullptr)
            return false;
        const std::vector<Handler*> handlers = Receivers<Handler>(*target);
        for (Handler* handler : handlers)
            (handler->*fn)(data);
        return !handlers.empty();
    }

    // Executes on the nearest object from root upwards that handles it; returns that object or null.
    template <class Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, Function<Handler> fn)
    {
        GameObject* handler = GetEventHandler<Handler>(root);
        if (handler != nullptr)
            Execute<Handler>(handler, data, fn);
        return handler;
    }

    // The nearest object from root upwards with a receiving handler, or null.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root)
    {
        for (GameObject* node = root; node != nullptr; node = Parent(*node))
            if (CanHandle<Handler>(*node))
                return node;
        return nullptr;
    }

    template <class Handler>
    static bool CanHandle(const GameObject& target)
    {
        return !Receivers<Handler>(target).empty();
    }

    static bool ShouldReceive(Component& component)
    {
        if (!component.gameObject().activeInHierarchy())
            return false;
        auto* behaviour = dynamic_cast<Behaviour*>(&component);
        return behaviour == nullptr || behaviour->enabled();
    }

    static GameObject* Parent(const GameObject& node)
    {
        RectTransform* parent = node.transform().parent();
        return parent != nullptr ? &parent->gameObject() : nullptr;
    }

private:
    template <class Handler>
    static std::vector<Handler*> Receivers(const GameObject& target)
    {
        std::vector<Handler*> found;
        for (Component* component : target.components()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (handler != nullptr && component->IsAlive() && ShouldReceive(*component))
                found.push_back(handler);
        }
        return found;
    }
};

} // namespace engine
