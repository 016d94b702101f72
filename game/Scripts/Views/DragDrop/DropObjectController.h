#pragma once
// Makes an object a drop target: reports a dragged object's pointer entering and leaving it, and a drop.
#include "Core/Behaviour.h"
#include "Core/Event.h"
#include "Core/Ref.h"
#include "Input/IDropHandler.h"
#include "Input/IPointerEnterHandler.h"
#include "Input/IPointerExitHandler.h"

namespace engine {
class Image;
class PointerEventData;
} // namespace engine

namespace game {

class DropObjectController final : public engine::Behaviour,
                                   public engine::IDropHandler,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler {
public:
    engine::Event<engine::PointerEventData&> OnPointerEnterHandler;
    engine::Event<engine::PointerEventData&> OnPointerExitHandler;
    engine::Event<engine::PointerEventData&> OnDropHandler;
    engine::Ref<engine::Image> targetImage;

    void OnDrop(engine::PointerEventData& eventData) override { OnDropHandler.Invoke(eventData); }
    // Only while the event carries a dragged object.
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
};

} // namespace game
