#pragma once
// A cell that takes the touches an EventTriggerRaycastController relays to what lies under the finger.
#include "Input/EventHandlers.h"

namespace game {

class IEventTriggerRaycastHandler : public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    virtual void OnDrag() = 0;
};

} // namespace game
