#pragma once
// The template of FreeHandSettingPopupWindow: the pen colour and width drop-downs, the recognition
// toggles and OK.
#include "Core/Template.h"

namespace game {

class FreeHandSettingPopupWindowPrefab final {
public:
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
