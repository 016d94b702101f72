#pragma once
// Receives the start of a drag once the pointer moved past the drag threshold.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
