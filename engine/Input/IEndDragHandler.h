#pragma once
// Receives the end of a drag it took.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

} // namespace engine
