/*
 * Asks SDL for the size and the dots per inch of display 0, two separate queries, so one can fail
 * and leave its fields at 0 while the other fills its own.
 */
#include "DisplayMetrics.h"

#include <SDL.h>

#include <cmath>

namespace platform {

DisplayMetrics DisplayMetrics::Query()
{
    DisplayMetrics metrics;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return metrics;
    SDL_DisplayMode mode {};
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        metrics.widthPixels = mode.w;
        metrics.heightPixels = mode.h;
    }
    float diagonal = 0, horizontal = 0, vertical = 0;
    if (SDL_GetDisplayDPI(0, &diagonal, &horizontal, &vertical) == 0 && diagonal > 0) {
        // A 96 dpi display gives densityDpi 96 and density 0.6.
        metrics.densityDpi = static_cast<int>(std::lround(diagonal));
        metrics.density = diagonal / 160.0f;
        metrics.scaledDensity = metrics.density;
        metrics.xdpi = horizontal;
        metrics.ydpi = vertical;
    }
    return metrics;
}

} // namespace platform
