#pragma once
// Receives the pointer leaving its object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace engine
