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
    // The screen (scene name) the run starts at, once the first Title is up; empty: Title. A screen that
    // needs a play before it (a result, a ranking, a practice game) is reached by playing from the screen
    // before it without leaving, for at most startFrameLimit frames; the counted frames begin there.
    std::string start;
    int startFrameLimit = 30000;
    // Each frame is also drawn in full and compared with the frame as drawn: a still frame that was not
    // drawn, or a frame drawn over the kept picture, must show what a full drawing shows.
    bool checkFrames = false;
};

struct Report {
    int frames = 0;
    int taps = 0, drags = 0, backKeys = 0, pauses = 0;
    // Program starts after the first: the back key reaching Title ends the program.
    int restarts = 0;
    std::set<std::string> screens;
    std::set<std::string> registeredScreens; // the scenes the program has a builder for, Boot aside
    long baselineRssKb = 0, peakRssKb = 0, lastRssKb = 0;
    int framesToStart = 0; // frames played before the start screen was reached
    int framesDrawn = 0; // frames whose picture was drawn (the others were still)
    int framesChecked = 0;
    int glyphs = 0, glyphPages = 0; // the glyph atlas at the end
    std::string failure; // empty when the run passed
};

Report Run(const Options& options);

} // namespace soak
