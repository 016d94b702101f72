#pragma once
// The template of GetCoinPopupWindow: message, the coins received, the coins held, and the area
// naming the achievement that pays them.
#include "Core/Template.h"

namespace game {

class GetCoinPopupWindowPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/GetCoinPopupWindow";
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
