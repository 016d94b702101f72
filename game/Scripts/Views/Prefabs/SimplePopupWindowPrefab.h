#pragma once
// The template of SimplePopupWindow: title, message and one OK button.
#include "Core/Template.h"

namespace game {

class SimplePopupWindowPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/SimplePopupWindow";
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
