#pragma once
// Makes an object follow a drag: while dragged it is drawn on top, faded, and lets the pointer through
// to what lies under it, so that drop targets below see the pointer enter.
#include "Core/Behaviour.h"
#include "Core/Event.h"
#include "Core/Ref.h"
#include "Input/IBeginDragHandler.h"
#include "Input/IDragHandler.h"
#include "Input/IEndDragHandler.h"
#include "Math/Vector2.h"

#include <string>

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class PointerEventData;
class RectTransform;
} // namespace engine

namespace game {

class DropObjectController;

class DragObjectController final : public engine::Behaviour,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
public:
    enum class Direction { Free = 0, Vertical = 1, Horizontal = 2 };

    engine::Event<engine::PointerEventData&> OnBeginDragHandler;
    engine::Event<engine::PointerEventData&> OnEndDragHandler;
    Direction direction = Direction::Free;
    // The object moved; this object when not set.
    engine::Ref<engine::GameObject> targetObject;
    bool isAddCanvas = true;
    std::string sortingLayerName = "UI";
    int sortingOrder = 10;

    engine::Vector2 StartPos() const { return startPos; }
    bool IsDragAutoUpdate() const { return isDragAutoUpdate; }
    void SetIsDragAutoUpdate(bool value) { isDragAutoUpdate = value; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Places the target in its parent's space along the drag direction (nothing for Free).
    void UpdateLocalPosition(float x, float y);
    void UpdateBeforePosition(engine::PointerEventData& eventData, engine::Vector2 screenPosition);
    // From the pivot to the centre: (pivot - 0.5) times the target's height or width.
    float GetPivotHeightRevise();
    float GetPivotWidthRevise();

protected:
    void Awake() override;

private:
    engine::GameObject& Target();
    engine::Vector2 PointInParent(engine::Vector2 screenPosition);

    engine::Ref<engine::Canvas> myCanvas;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> parentRect;
    engine::Vector2 startPos;
    engine::Vector2 beforePos;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<DropObjectController> dropController;
    bool isDragAutoUpdate = true;
};

} // namespace game
