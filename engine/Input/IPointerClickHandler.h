#pragma once
// Receives a press and release over the same object.
#include "Input/IEventSystemHandler.h"

namespace engine {

class PointerEventData;

class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

} // namespace engine
