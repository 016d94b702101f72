#pragma once
// The wrapper around each open window: a full-screen, invisible image that takes every touch meant
// for what lies below.
#include "Core/Template.h"

namespace game {

class PopupWrapPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/PopupWrapImage";
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
