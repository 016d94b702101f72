#pragma once
// The game's one palette and look, shared by the overlay, the popups and the placeholder pictures:
// paper-white grounds, ink-dark text, a vermilion accent. Builders take colours, font sizes and margins
// from here, never literals of their own.
#include "Math/Color.h"

#include <array>

namespace game {

struct Theme final {
    // Colours.
    static constexpr engine::Color Paper {247 / 255.f, 243 / 255.f, 234 / 255.f, 1};
    static constexpr engine::Color PaperShade {233 / 255.f, 226 / 255.f, 211 / 255.f, 1};
    static constexpr engine::Color Ink {43 / 255.f, 43 / 255.f, 48 / 255.f, 1};
    static constexpr engine::Color InkSoft {112 / 255.f, 108 / 255.f, 100 / 255.f, 1};
    static constexpr engine::Color Vermilion {217 / 255.f, 74 / 255.f, 43 / 255.f, 1};
    static constexpr engine::Color VermilionDeep {176 / 255.f, 54 / 255.f, 30 / 255.f, 1};
    static constexpr engine::Color Ochre {201 / 255.f, 150 / 255.f, 46 / 255.f, 1};
    static constexpr engine::Color Indigo {58 / 255.f, 74 / 255.f, 104 / 255.f, 1};
    static constexpr engine::Color OnAccent {1, 1, 1, 1};
    static constexpr engine::Color Dimming {0, 0, 0, 0.55f};
    static constexpr engine::Color Rule {214 / 255.f, 205 / 255.f, 188 / 255.f, 1};
    // Ten quiet paper tints for the background setting; the first is the plain paper.
    static constexpr std::array<engine::Color, 10> BackgroundTints {{
        Paper,
        {238 / 255.f, 243 / 255.f, 236 / 255.f, 1},
        {236 / 255.f, 240 / 255.f, 246 / 255.f, 1},
        {246 / 255.f, 238 / 255.f, 236 / 255.f, 1},
        {243 / 255.f, 239 / 255.f, 228 / 255.f, 1},
        {240 / 255.f, 236 / 255.f, 245 / 255.f, 1},
        {234 / 255.f, 242 / 255.f, 242 / 255.f, 1},
        {248 / 255.f, 241 / 255.f, 228 / 255.f, 1},
        {236 / 255.f, 236 / 255.f, 232 / 255.f, 1},
        {245 / 255.f, 235 / 255.f, 240 / 255.f, 1},
    }};

    // Font sizes in canvas units.
    static constexpr int TitleFontSize = 34;
    static constexpr int BodyFontSize = 26;
    static constexpr int ButtonFontSize = 30;
    static constexpr int NumberFontSize = 56;
    static constexpr float LineSpacing = 1.25f;

    // Sizes and margins in canvas units (the canvas is 640 wide).
    static constexpr float WindowWidth = 580;
    static constexpr float WindowPadding = 32;
    static constexpr float WindowCorner = 24;
    static constexpr float ButtonHeight = 84;
    static constexpr float ButtonCorner = 42;
    static constexpr float ButtonGap = 24;
    static constexpr float Gap = 20;
    static constexpr float Outline = 3;
};

} // namespace game
