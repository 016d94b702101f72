#pragma once
// Receives the pointer going up after it went down over its object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace engine
