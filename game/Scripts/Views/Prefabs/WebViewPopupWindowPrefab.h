#pragma once
// The template of WebViewPopupWindow: a tall window with a title, the page area and OK.
#include "Core/Template.h"

namespace game {

class WebViewPopupWindowPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/WebViewPopupWindow";
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
