#pragma once
// The overlay template "Prefabs/UI/OverlayUI": above every scene, from bottom to top, the fade image,
// the loading indicator and the popup container with its dimming background and layers 0 to 2.
// Register puts it and the popup templates in the template registry.
#include "Core/Template.h"

namespace game {

class OverlayUIPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/OverlayUI";
    static constexpr int SortingOrder = 1000;
    static constexpr int LayerCount = 3;

    static void Register();
    static void Build(engine::GameObject& root);
};

} // namespace game
