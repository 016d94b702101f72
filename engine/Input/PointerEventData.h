#pragma once
// What the event system knows about the pointer while it delivers one event. Handlers read it and may
// change the press and drag targets, as the widgets of the toolkit do.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Input/RaycastResult.h"
#include "Math/Vector2.h"

#include <vector>

namespace engine {

class PointerEventData final {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position; // screen pixels, origin at the bottom left
    Vector2 delta; // since the previous event
    Vector2 pressPosition; // where the pointer went down
    Vector2 scrollDelta;

    Ref<GameObject> pointerEnter; // the object whose enter handler ran last
    Ref<GameObject> pointerPress; // the object that took the pointer down (or the click handler)
    Ref<GameObject> rawPointerPress; // the object under the pointer when it went down
    Ref<GameObject> pointerDrag; // the object that takes the drag
    std::vector<Ref<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0;

    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

} // namespace engine
