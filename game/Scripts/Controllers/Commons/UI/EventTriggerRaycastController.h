#pragma once
// Relays the pointer-down, pointer-up and drag on this overlay to the nearest object under the pointer
// whose first behaviour is an IEventTriggerRaycastHandler; touches with no handler under them are dropped.
#include "Controllers/Commons/UI/IEventTriggerRaycastHandler.h"
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"
#include "Input/RaycastResult.h"

#include <vector>

namespace engine {
class GraphicRaycaster;
class PointerEventData;
} // namespace engine

namespace game {

class EventTriggerRaycastController : public CustomBehaviour,
                                      public engine::IPointerDownHandler,
                                      public engine::IPointerUpHandler {
public:
    engine::Ref<engine::GraphicRaycaster> graphicRaycaster;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Bound to the scene's drag event.
    void OnDrag();
    static engine::PointerEventData NewPointerEventData();
    // The hits at the current pointer position (written into the event), nearest first.
    std::vector<engine::RaycastResult> Raycast(engine::PointerEventData& eventData);

protected:
    void Start() override;

private:
    IEventTriggerRaycastHandler* HandlerUnder(engine::PointerEventData& eventData, const char* what);
};

} // namespace game
