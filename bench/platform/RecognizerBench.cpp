/*
 * Times the recognition of one ten-stroke character in two ways, through the program's own bridge
 * and through zinnia directly, and separately times opening the model. Both recognition benchmarks
 * take their points from TenStrokes, so they see the same shape. The bridge keeps its state
 * between static calls and needs them in order: init, mode, strokes, recognition, release. The
 * direct one builds a zinnia character for each pass and classifies it, which gives a figure to
 * hold the bridge's against.
 */
#include <benchmark/benchmark.h>
#include <zinnia.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HwRecgSysCore.h"
#include "ZinniaModel.h"

namespace {

using Stroke = std::vector<platform::ZinniaModel::Point>;
constexpr int kPad = 400;
constexpr int kKakitoriKanji = 8;

// 書: ten strokes, sampled every few pixels as a mouse would give them.
std::vector<Stroke> TenStrokes()
{
    // Only the corners of each stroke, in a 400 x 400 square with y growing downwards; the loop
    // below fills in the points between them.
    const std::vector<std::vector<std::pair<int, int>>> corners = {{{110, 50}, {290, 50}, {290, 130}},
        {{80, 90}, {320, 90}}, {{110, 130}, {290, 130}}, {{60, 170}, {340, 170}}, {{200, 20}, {200, 200}},
        {{110, 200}, {290, 200}}, {{130, 230}, {130, 370}}, {{130, 230}, {270, 230}, {270, 370}},
        {{130, 300}, {270, 300}}, {{130, 370}, {270, 370}}};
    std::vector<Stroke> strokes;
    for (const auto& line : corners) {
        Stroke stroke {{line[0].first, line[0].second}};
        for (std::size_t i = 1; i < line.size(); ++i) {
            // Each segment gets 15 evenly spaced points after its starting corner. From x 110 to
            // 290 the first is 110 + 180 * 1 / 15 = 122. Multiplying before dividing makes k = 15
            // land exactly on the next corner in spite of integer division. A stroke of two
            // segments has 31 points, and the ten strokes have 190.
            for (int k = 1; k <= 15; ++k) {
                stroke.push_back({line[i - 1].first + (line[i].first - line[i - 1].first) * k / 15,
                    line[i - 1].second + (line[i].second - line[i - 1].second) * k / 15});
            }
        }
        strokes.push_back(stroke);
    }
    return strokes;
}

// Reads the process's highest resident memory so far from Linux's status file. Where that file or
// its VmHWM line is missing, the result is 0.
long PeakRssKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // rfind from position 0 tests for a prefix. stol skips the blanks after the label and
        // stops at the unit.
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return 0;
}

// The pad sends its points with the pivot at the centre (xMin = yMin = -200).
void BM_BridgeRecognizeTenStrokes(benchmark::State& state)
{
    const std::vector<Stroke> strokes = TenStrokes();
    platform::HwRecgSysCore::exCallRecgSysInit(kPad, kPad, -kPad / 2, -kPad / 2);
    platform::HwRecgSysCore::exCallRecgSysSetRecgMode(static_cast<int>(state.range(0)));
    std::u16string result;
    for (auto _ : state) {
        // Without the clear, strokes would pile up from pass to pass and each recognition would
        // work on a larger character than the last.
        platform::HwRecgSysCore::exCallRecgSysStrokeClear();
        for (const Stroke& stroke : strokes) {
            const auto send = [](const platform::ZinniaModel::Point& p) {
                return std::pair {p.x - kPad / 2, p.y + kPad / 2};
            };
            auto [x0, y0] = send(stroke.front());
            platform::HwRecgSysCore::exCallRecgSysSetStartStrokePosition(x0, y0);
            // Leaves out the first and last points, which go through the start and end calls: a
            // stroke of 31 points sends 29 moves.
            for (std::size_t i = 1; i + 1 < stroke.size(); ++i) {
                auto [x, y] = send(stroke[i]);
                platform::HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(x, y);
            }
            auto [x1, y1] = send(stroke.back());
            platform::HwRecgSysCore::exCallRecgSysSetEndStrokePosition(x1, y1);
        }
        result = platform::HwRecgSysCore::exCallRecgSysRecognizeExec();
        benchmark::DoNotOptimize(result);
    }
    // Counts the UTF-16 units of the last pass's result.
    state.counters["candidates"] = static_cast<double>(result.size());
    platform::HwRecgSysCore::exCallRecgSysRelease();
}
BENCHMARK(BM_BridgeRecognizeTenStrokes)->Arg(kKakitoriKanji)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_RawZinniaTenStrokes(benchmark::State& state)
{
    const std::vector<Stroke> strokes = TenStrokes();
    std::unique_ptr<zinnia::Recognizer> recognizer(zinnia::Recognizer::create());
    // A recogniser without a model can't be measured, so the benchmark reports the error and
    // returns before its loop starts.
    if (!recognizer->open(platform::HwRecgSysCore::kDefaultModelPath)) {
        state.SkipWithError("no model");
        return;
    }
    for (auto _ : state) {
        // The character is built anew in each pass, so adding the 190 points is timed too, as
        // sending them is in the bridge's benchmark.
        std::unique_ptr<zinnia::Character> character(zinnia::Character::create());
        character->set_width(kPad);
        character->set_height(kPad);
        for (std::size_t id = 0; id < strokes.size(); ++id) {
            for (const auto& p : strokes[id])
                character->add(id, p.x, p.y);
        }
        // Asks for the 10 best candidates. The caller owns the result, hence the unique_ptr.
        std::unique_ptr<zinnia::Result> result(recognizer->classify(*character, 10));
        benchmark::DoNotOptimize(result.get());
    }
}
BENCHMARK(BM_RawZinniaTenStrokes)->Unit(benchmark::kMillisecond);

void BM_ModelLoad(benchmark::State& state)
{
    for (auto _ : state) {
        // A new model per pass, so every Open starts from an unopened object, and closing it is
        // timed as well.
        platform::ZinniaModel model;
        benchmark::DoNotOptimize(model.Open(platform::HwRecgSysCore::kDefaultModelPath));
    }
    // The peak belongs to the whole process and never falls, so benchmarks run earlier in the same
    // process can raise it. Filter for this one alone to see the model's share.
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakRssKiB()) / 1024.0;
}
BENCHMARK(BM_ModelLoad)->Unit(benchmark::kMillisecond);

} // namespace
