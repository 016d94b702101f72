#pragma once
// How an element's local space (y up) lands on the screen (pixels, y down): scale, then move.
#include <SDL2/SDL.h>

namespace engine {

struct ScreenMapping {
    float originX = 0; // screen position of the local origin
    float originY = 0;
    float scaleX = 1; // screen pixels per local unit
    float scaleY = 1;

    SDL_FPoint ToScreen(float x, float y) const { return SDL_FPoint {originX + x * scaleX, originY - y * scaleY}; }
};

} // namespace engine
