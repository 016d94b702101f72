#pragma once

namespace platform {

// The display the program runs on, in the terms of the phone's display metrics. Density is the
// display's dots per inch over 160. Values the desktop cannot tell (no display, no known DPI) are 0.
struct DisplayMetrics {
    float density = 0;
    int densityDpi = 0;
    int heightPixels = 0;
    int widthPixels = 0;
    float scaledDensity = 0;
    float xdpi = 0;
    float ydpi = 0;

    // Reads the first display; all 0 while no video subsystem is running (headless runs).
    static DisplayMetrics Query();
};

} // namespace platform
