#pragma once
// Turns the frame's pointer samples into UI events: pointer down, up, click, enter, exit, potential
// drag, begin drag, drag, end drag and drop, each delivered to the nearest handler up the hierarchy of
// the topmost raycast hit. The mouse is pointer 0.
#include "Core/Ref.h"
#include "Input/PointerEventData.h"
#include "Input/PointerSample.h"
#include "Input/RaycastResult.h"

#include <vector>

namespace engine {

class BaseRaycaster;

class EventSystem final {
public:
    static EventSystem& current();

    // Raycast
    // Every enabled raycaster's hits at the event's position, nearest first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    bool IsPointerOverGameObject() const;

    // Processing (the frame loop calls Process once per frame with Input's samples)
    void Process();
    void Process(const std::vector<PointerSample>& samples);
    PointerEventData& pointerData() { return pointer; }

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;

    // Raycaster registry
    void Register(BaseRaycaster& raycaster);
    void Unregister(BaseRaycaster& raycaster);
    // Forget the pointer state (tests, scene resets).
    void Reset();

private:
    EventSystem() = default;
    void ProcessSample(const PointerSample& sample);
    void HandleEnterExit(GameObject* newEnter);
    void ProcessPress(GameObject* current);
    void ProcessDrag();
    void ProcessRelease(GameObject* current);
    void ProcessScroll(float amount);

    PointerEventData pointer;
    bool pressed = false;
    std::vector<Ref<BaseRaycaster>> raycasters;
};

} // namespace engine
