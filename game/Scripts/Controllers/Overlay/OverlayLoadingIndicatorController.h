#pragma once
// The overlay's loading indicator: a ring of dots lit in turn, on unscaled time, so that it keeps
// turning while game time is stopped.
#include "Core/Ref.h"
#include "Framework/CustomBehaviour.h"

#include <vector>

namespace engine {
class Graphic;
}

namespace game {

class OverlayLoadingIndicatorController : public CustomBehaviour {
public:
    // The ring's dots, in turning order.
    std::vector<engine::Ref<engine::Graphic>> dots;

    void Show();
    void Hide();

protected:
    void Update() override;

private:
    float turn = 0; // in dots
};

} // namespace game
