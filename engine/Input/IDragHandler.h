#pragma once
// Receives every move of a drag it took.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
