#pragma once
// One thing under a screen point, as a raycaster reports it. Results come nearest first.
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Math/Vector2.h"

namespace engine {

class BaseRaycaster;

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    int depth = 0; // draw order inside its canvas; higher is nearer
    int sortingOrder = 0; // its canvas's sorting order
    int index = 0; // place in the list the raycast returned
    Vector2 screenPosition;

    bool isValid() const { return gameObject != nullptr; }
};

} // namespace engine
