#pragma once
// A long random run of the headless game: taps on buttons and on random points, drags (pen strokes
// on the pads, scrolls on the lists), the back key and the app paused and resumed, frame after
// frame. It stops at the first exception or error popup and watches the memory the process holds.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>

namespace soak {

struct Options {
    int frames = 10000;
    std::uint32_t seed = 1;
    // Frames before the memory baseline is taken: caches fill while the first screens are seen.
    int warmupFrames = 2000;
    // How far the resident memory may grow above the baseline, in MiB.
    long rssGrowthLimitMb = 64;
    std::filesystem::path dataFolder; // empty: a fresh temporary folder, removed afterwards
    bool render = true;
    // Every sub-game released from the start (their achievements attained on the first Title).
    bool allGames = false;
};

struct Report {
    int frames = 0;
    int taps = 0, drags = 0, backKeys = 0, pauses = 0;
    // Program starts after the first: the back key reaching Title ends the program.
    int restarts = 0;
    std::set<std::string> screens;
    std::set<std::string> registeredScreens; // the scenes the program has a builder for, Boot aside
    long baselineRssKb = 0, peakRssKb = 0, lastRssKb = 0;
    std::string failure; // empty when the run passed
};

Report Run(const Options& options);

} // namespace soak
