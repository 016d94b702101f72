#pragma once
// A source of raycast hits (the UI's graphic raycaster). Enabled raycasters register themselves with
// the event system.
#include "Core/Behaviour.h"

#include <vector>

namespace engine {

class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public Behaviour {
public:
    // Appends the hits under the event's position, in any order.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    virtual int sortOrderPriority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
