#pragma once
// Our own stand-ins for pictures and sounds that have no file under game/Resources/ yet: one calm
// style (paper-white grounds, ink-dark lines, a vermilion accent) and short clean tones. Dropping a
// real file into Resources/ replaces any of them.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PlaceholderAssets final {
public:
    static constexpr SDL_Color Paper {247, 243, 234, 255};
    static constexpr SDL_Color PaperShade {233, 226, 211, 255};
    static constexpr SDL_Color Ink {43, 43, 48, 255};
    static constexpr SDL_Color InkSoft {112, 108, 100, 255};
    static constexpr SDL_Color Vermilion {217, 74, 43, 255};
    static constexpr SDL_Color Ochre {201, 150, 46, 255};
    static constexpr SDL_Color Indigo {58, 74, 104, 255};
    static constexpr int SampleRate = 22050;

    // The picture for a resource path such as "Textures/Marks/maru"; never null. Sets border for
    // pictures meant to be sliced.
    static SDL_Surface* DrawSprite(const std::string& path, float border[4]);
    // Whether the path names a picture this module knows how to draw (others get a neutral panel).
    static bool KnowsSprite(const std::string& path);
    // Mono 16-bit samples at SampleRate for a sound key such as "se_maru"; never empty.
    static std::vector<std::int16_t> SynthesiseTone(const std::string& key);
};

} // namespace engine
