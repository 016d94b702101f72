#pragma once
// The template of ConfirmPopupWindow: title, question, Cancel and OK.
#include "Core/Template.h"

namespace game {

class ConfirmPopupWindowPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/ConfirmPopupWindow";
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
