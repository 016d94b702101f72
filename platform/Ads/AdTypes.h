#pragma once

#include <algorithm>
#include <string>

namespace platform {

struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
};

struct LoadAdError : AdError {};

struct Reward {
    std::string Type;
    double Amount = 0.0;
};

enum class AdPosition { Top, Bottom };

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdSize {
    int width = 320;
    int height = 50;

    // A strip across the given width, as tall as a 320 x 50 banner scaled to it (50..100 px).
    static AdSize AnchoredAdaptive(int width) { return {width, std::clamp(width * 50 / 320, 50, 100)}; }
};

} // namespace platform
