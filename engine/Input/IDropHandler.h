#pragma once
// Receives a drag released over its object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& eventData) = 0;
};

} // namespace engine
