#pragma once
// Hears that a drag may start from its object (the pointer went down over it).
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
