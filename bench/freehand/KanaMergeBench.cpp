// The recognition of a four-stroke kana by the recogniser alone (no pad): with both models asked and
// merged, as the modes that admit kana do, against the main model alone on the same strokes, in a
// mode that keeps kanji and kana (broad search) and in the hiragana mode (narrow search).
#include "HwRecgSysCore.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using platform::HwRecgSysCore;

// ほ in a 400 pad: a hooked vertical, two bars, and a vertical ending in a loop.
const std::vector<std::vector<std::pair<int, int>>> kStrokes {
    {{88, 72}, {84, 150}, {80, 224}, {96, 328}, {120, 288}},
    {{184, 96}, {256, 92}, {328, 88}},
    {{192, 184}, {256, 180}, {320, 176}},
    {{256, 96}, {260, 200}, {264, 280}, {240, 336}, {192, 328}, {196, 296}, {240, 288}, {344, 352}},
};

void Write()
{
    for (const auto& stroke : kStrokes) {
        HwRecgSysCore::exCallRecgSysSetStartStrokePosition(stroke.front().first, stroke.front().second);
        for (std::size_t i = 1; i + 1 < stroke.size(); ++i)
            HwRecgSysCore::exCallRecgSysSetMoveStrokePosition(stroke[i].first, stroke[i].second);
        HwRecgSysCore::exCallRecgSysSetEndStrokePosition(stroke.back().first, stroke.back().second);
    }
}

void RecognizeKana(benchmark::State& state, bool merged)
{
    if (!merged)
        HwRecgSysCore::SetKanaModelPath("");
    HwRecgSysCore::exCallRecgSysInit(400, 400, 0, 0);
    HwRecgSysCore::exCallRecgSysSetRecgMode(static_cast<int>(state.range(0)));
    Write();
    for (auto _ : state)
        benchmark::DoNotOptimize(HwRecgSysCore::exCallRecgSysRecognizeExec());
    state.SetLabel(merged ? "both models" : "main model");
    HwRecgSysCore::exCallRecgSysRelease();
    HwRecgSysCore::SetKanaModelPath(HwRecgSysCore::kDefaultKanaModelPath);
}

void BM_RecognizeKanaBothModels(benchmark::State& state) { RecognizeKana(state, true); }
void BM_RecognizeKanaMainModelOnly(benchmark::State& state) { RecognizeKana(state, false); }
BENCHMARK(BM_RecognizeKanaBothModels)->Arg(9)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecognizeKanaMainModelOnly)->Arg(9)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
