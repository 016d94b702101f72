#pragma once
// The base of every window opened through OverlayPopupContainer. Close runs the close listeners in the
// order added (the container's own first), then destroys the window.
#include "Core/Event.h"
#include "Framework/CustomBehaviour.h"

namespace game {

class OverlayPopupWindow : public CustomBehaviour {
public:
    engine::Event<> OnCloseEvent;

    virtual void Initialize() {}
    virtual void Close();
};

} // namespace game
