#pragma once
// A scroll view that hands a drag it cannot use (across its scrolling direction) to the handlers of
// its ancestors, so a vertical list inside a horizontal pager scrolls either way.
#include "UI/ScrollRect.h"

namespace game {

class NestedScrollRect : public engine::ScrollRect {
public:
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool RouteToParent() const { return routeToParent; }

private:
    bool routeToParent = false;
};

} // namespace game
