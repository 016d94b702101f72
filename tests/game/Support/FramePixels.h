#pragma once
// Reading a drawn frame in look tests: one pixel's colour (rows from the top) and a loose match
// against a theme colour.
#include "Math/Color.h"

#include <SDL2/SDL_surface.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace game::test {

inline SDL_Color PixelAt(SDL_Surface* surface, int x, int y)
{
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * 4, 4);
    SDL_Color color;
    SDL_GetRGBA(value, surface->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

inline bool Near(SDL_Color pixel, engine::Color expected, int tolerance = 24)
{
    const auto close = [&](std::uint8_t channel, float wanted) {
        return std::abs(static_cast<int>(channel) - static_cast<int>(wanted * 255)) <= tolerance;
    };
    return close(pixel.r, expected.r) && close(pixel.g, expected.g) && close(pixel.b, expected.b);
}

} // namespace game::test
