// soak: plays the headless game at random for a number of frames and fails (exit 1) on an exception,
// an error popup or memory growth beyond its bound. At the end it reports the frames, the screens
// reached and the peak resident memory.
//
//   soak [--frames N] [--seed S] [--warmup N] [--rss-growth-mb MB] [--data-dir DIR] [--no-render] [--all-games]
//        [--start SCREEN] [--check-frames]
//
// --start begins the counted frames at a screen (a scene name: WriteQuestion, KanjiGameTopMenu, ...);
// --check-frames draws every frame in full as well and fails when the frame as drawn differs.
#include "Soak.h"

#include <SDL2/SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// A small quarantine of freed memory in a sanitizer build, so that its filling does not pass for growth.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
#endif

namespace {

void PrintUsage()
{
    std::puts("usage: soak [--frames N] [--seed S] [--warmup N] [--rss-growth-mb MB] [--data-dir DIR] [--no-render] [--all-games]\n"
              "            [--start SCREEN] [--check-frames]");
}

std::optional<long> Number(const char* text, long min, long max)
{
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<soak::Options> Parse(int argc, char** argv)
{
    soak::Options options;
    bool warmupGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--no-render") {
            options.render = false;
            continue;
        }
        if (name == "--all-games") {
            options.allGames = true;
            continue;
        }
        if (name == "--check-frames") {
            options.checkFrames = true;
            continue;
        }
        if (i + 1 >= argc)
            return std::nullopt;
        const char* value = argv[++i];
        if (name == "--data-dir") {
            options.dataFolder = value;
            continue;
        }
        if (name == "--start") {
            options.start = value;
            continue;
        }
        const std::optional<long> number = Number(value, name == "--warmup" ? 0 : 1, 100000000);
        if (!number)
            return std::nullopt;
        if (name == "--frames")
            options.frames = static_cast<int>(*number);
        else if (name == "--seed")
            options.seed = static_cast<std::uint32_t>(*number);
        else if (name == "--warmup")
            options.warmupFrames = static_cast<int>(*number), warmupGiven = true;
        else if (name == "--rss-growth-mb")
            options.rssGrowthLimitMb = *number;
        else
            return std::nullopt;
    }
    if (!warmupGiven) // a fifth of a short run, at most the default
        options.warmupFrames = std::min(options.warmupFrames, options.frames / 5);
    return options;
}

std::string Join(const std::set<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

} // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // Pictures (surfaces of a few hundred KiB to a few MiB) always get pages of their own, given back when
    // freed; by default the allocator soon keeps them in its heap, which then only grows.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const std::optional<soak::Options> options = Parse(argc, argv);
    if (!options) {
        PrintUsage();
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "soak: SDL failed to start: %s\n", SDL_GetError());
        return 1;
    }
    const soak::Report report = soak::Run(*options);
    std::set<std::string> missed = report.registeredScreens;
    for (const std::string& screen : report.screens)
        missed.erase(screen);
    std::printf("seed %u: %d frames, %d taps, %d drags, %d back keys, %d pauses, %d restarts\n", options->seed,
        report.frames, report.taps, report.drags, report.backKeys, report.pauses, report.restarts);
    if (!options->start.empty())
        std::printf("started at %s after %d frames of play\n", options->start.c_str(), report.framesToStart);
    std::printf("frames drawn: %d of %d (the others were still)%s\n", report.framesDrawn,
        report.frames + report.framesToStart,
        report.framesChecked > 0 ? (", each checked against a full drawing (" + std::to_string(report.framesChecked) + ")").c_str() : "");
    std::printf("glyph atlas: %d glyphs on %d pages\n", report.glyphs, report.glyphPages);
    std::printf("screens reached (%zu): %s\n", report.screens.size(), Join(report.screens).c_str());
    std::printf("screens not reached: %s\n", missed.empty() ? "none" : Join(missed).c_str());
    std::printf("resident memory: %ld MiB after the warm-up of %d frames, %ld MiB at the end, peak %ld MiB "
                "(bound: %ld MiB above the warm-up)\n",
        report.baselineRssKb / 1024, options->warmupFrames, report.lastRssKb / 1024, report.peakRssKb / 1024,
        options->rssGrowthLimitMb);
    SDL_Quit();
    if (!report.failure.empty()) {
        std::printf("FAILED: %s\n", report.failure.c_str());
        return 1;
    }
    std::puts("passed");
    return 0;
}
