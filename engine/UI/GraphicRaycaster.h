#pragma once
// The raycaster of a canvas: hits every raycast-target graphic under the point that no canvas group
// lets through and no mask clips away, nearest first.
#include "Input/BaseRaycaster.h"

namespace engine {

class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int sortOrderPriority() const override;
};

} // namespace engine
