#pragma once
// Receives the mouse wheel over its object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IScrollHandler : public virtual IEventSystemHandler {
public:
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

} // namespace engine
