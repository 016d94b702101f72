#pragma once
// The template of ReleaseKanjiGamePopupWindow: the unlocked game's picture, the message and OK.
#include "Core/Template.h"

namespace game {

class ReleaseKanjiGamePopupWindowPrefab final {
public:
    static constexpr const char* Path = "Prefabs/UI/Popup/ReleaseKanjiGamePopupWindow";
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
