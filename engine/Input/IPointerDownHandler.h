#pragma once
// Receives the pointer going down over its object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace engine
