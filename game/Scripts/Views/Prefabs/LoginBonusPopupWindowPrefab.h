#pragma once
// The template of LoginBonusPopupWindow: today's message, the five day cells of the block, today's
// reward, the maxim of the day and OK.
#include "Core/Template.h"

namespace game {

class LoginBonusPopupWindowPrefab final {
public:
    static engine::Template Template();
    static void Build(engine::GameObject& root);
};

} // namespace game
