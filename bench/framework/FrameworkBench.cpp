// Speed of the framework's hot paths: list growth and sort, the formatter, text elements, and the
// common path of a singleton's Instance.
#include "Framework/ApplicationCustomBehaviour.h"
#include "Framework/List.h"
#include "Text/TextElements.h"
#include "Framework/TextFormat.h"
#include "Headless/HeadlessEngine.h"
#include "Log/Debug.h"
#include "Scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

void ListAdd(benchmark::State& state)
{
    for (auto _ : state) {
        // A new list in every pass, so growth from empty is measured each time and not just adding
        // to storage that is already large enough.
        game::List<int> list;
        for (int i = 0; i < state.range(0); ++i)
            list.Add(i);
        benchmark::DoNotOptimize(list.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ListAdd)->Arg(1000);

void ListSort(benchmark::State& state)
{
    // The fixed seed yields the same values in every run, which keeps results comparable.
    std::mt19937 random(1);
    std::vector<int> values(static_cast<std::size_t>(state.range(0)));
    for (int& v : values)
        v = static_cast<int>(random() % 100000);
    for (auto _ : state) {
        // Sorting works on a fresh copy, since a second pass over the same list would find it
        // already sorted. The copy is part of the measured time.
        game::List<int> list(values);
        // Subtraction is a valid comparison here because the values lie between 0 and 99,999, so
        // the difference can't overflow.
        list.Sort([](int a, int b) { return a - b; });
        benchmark::DoNotOptimize(list[0]);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ListSort)->Arg(1000);

void FormatGrouped(benchmark::State& state)
{
    // Goes up by one per call, so the formatter doesn't get the same number each time.
    int value = 1234567;
    for (auto _ : state)
        benchmark::DoNotOptimize(game::TextFormat::Format(u"{0:#,0}枚 {1:F1}秒", value++, 12.34f));
}
BENCHMARK(FormatGrouped);

void SplitTextElements(benchmark::State& state)
{
    std::u16string text;
    // Each repeat holds a surrogate pair and a kana followed by a combining mark, the cases where
    // a text element is longer than one UTF-16 unit. It has 10 units but 8 elements, so the whole
    // text has 200 units.
    for (int i = 0; i < 20; ++i)
        text += u"漢字の\U00020B9Fか\u3099テスト";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::TextElements::Split(text).size());
    // Two bytes per UTF-16 unit, so 400 bytes a pass.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size() * 2));
}
BENCHMARK(SplitTextElements);

class Manager final : public game::ApplicationCustomBehaviour<Manager> {};

void SingletonInstance(benchmark::State& state)
{
    engine::HeadlessEngine headless;
    engine::SceneManager::RegisterScene("Bench", [](engine::Scene) {});
    headless.Boot("Bench");
    engine::Debug::SetLoggerEnabled(false);
    // The first call is made outside the loop, so any work done only once is not timed and the
    // loop sees the common path.
    Manager::Instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(&Manager::Instance());
}
BENCHMARK(SingletonInstance);

} // namespace
