/*
 * Picks the block's colour for the state and scales all four channels, alpha included, by the
 * multiplier without clamping: with a multiplier of 2, a channel of 0.4 becomes 0.8 and one of 0.8
 * becomes 1.6.
 */
#include "Views/Buttons/ButtonStateColor.h"

namespace game {

engine::Color ButtonStateColor(const engine::ColorBlock& colors, engine::Selectable::SelectionState state)
{
    using State = engine::Selectable::SelectionState;
    engine::Color color {0, 0, 0, 1};
    switch (state) {
    case State::Normal: color = colors.normalColor; break;
    case State::Highlighted: color = colors.highlightedColor; break;
    case State::Pressed: color = colors.pressedColor; break;
    case State::Selected: color = colors.selectedColor; break;
    case State::Disabled: color = colors.disabledColor; break;
    }
    const float m = colors.colorMultiplier;
    return {color.r * m, color.g * m, color.b * m, color.a * m};
}

} // namespace game
