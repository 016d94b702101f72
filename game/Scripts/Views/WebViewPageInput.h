#pragma once
// Pointer input on a web page window's page: dragging and the wheel scroll the page, a tap follows the
// link under it.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Input/IBeginDragHandler.h"
#include "Input/IDragHandler.h"
#include "Input/IPointerClickHandler.h"
#include "Input/IScrollHandler.h"

namespace game {

class WebViewPopupWindow;

class WebViewPageInput final : public engine::Behaviour,
                               public engine::IBeginDragHandler,
                               public engine::IDragHandler,
                               public engine::IScrollHandler,
                               public engine::IPointerClickHandler {
public:
    static constexpr float UnitsPerWheelStep = 60;

    engine::Ref<WebViewPopupWindow> window;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnScroll(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    float UnitsPerPixel() const;
};

} // namespace game
