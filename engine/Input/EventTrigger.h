#pragma once
// Binds pointer events of its object to listeners, as scene layouts do ("this pad's pointer down calls
// that handler"). Having a listener list for an event type makes the object a handler of that event.
#include "Core/Behaviour.h"
#include "Core/Event.h"
#include "Input/EventHandlers.h"

#include <map>

namespace engine {

class EventTrigger final : public Behaviour,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler,
                           public IPointerEnterHandler,
                           public IPointerExitHandler,
                           public IInitializePotentialDragHandler,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IDropHandler {
public:
    enum class Type {
        PointerDown,
        PointerUp,
        PointerClick,
        PointerEnter,
        PointerExit,
        InitializePotentialDrag,
        BeginDrag,
        Drag,
        EndDrag,
        Drop
    };
    using Listeners = Event<PointerEventData&>;

    // The listeners of one event type, created on first use.
    Listeners& On(Type type) { return listeners_[type]; }

    void OnPointerDown(PointerEventData& data) override { Fire(Type::PointerDown, data); }
    void OnPointerUp(PointerEventData& data) override { Fire(Type::PointerUp, data); }
    void OnPointerClick(PointerEventData& data) override { Fire(Type::PointerClick, data); }
    void OnPointerEnter(PointerEventData& data) override { Fire(Type::PointerEnter, data); }
    void OnPointerExit(PointerEventData& data) override { Fire(Type::PointerExit, data); }
    void OnInitializePotentialDrag(PointerEventData& data) override { Fire(Type::InitializePotentialDrag, data); }
    void OnBeginDrag(PointerEventData& data) override { Fire(Type::BeginDrag, data); }
    void OnDrag(PointerEventData& data) override { Fire(Type::Drag, data); }
    void OnEndDrag(PointerEventData& data) override { Fire(Type::EndDrag, data); }
    void OnDrop(PointerEventData& data) override { Fire(Type::Drop, data); }

private:
    void Fire(Type type, PointerEventData& data)
    {
        if (auto found = listeners_.find(type); found != listeners_.end())
            found->second.Invoke(data);
    }

    std::map<Type, Listeners> listeners_;
};

} // namespace engine
