#pragma once
// Receives the pointer moving over its object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace engine
