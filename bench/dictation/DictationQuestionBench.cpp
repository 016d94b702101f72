// Speed of a question file: reading one level's file of 60 questions from the resources, mapping it
// onto its records and building every view of every question, as the question screen and the
// result list ask for them.
#include "Log/Debug.h"
#include "Models/DictationQuestion/ReadQuestion.h"
#include "Models/DictationQuestion/WriteQuestion.h"
#include "Resources/Resources.h"
#include "Services/DictationQuestion/DictationQuestionTransactionService.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// The bench's own question files (60 questions each) stand in for level 1.
void UseBenchQuestionFiles()
{
    // Logging is switched off so that writing log lines doesn't become part of the measured time.
    engine::Debug::SetLoggerEnabled(false);
    engine::Resources::Reset();
    // QUORRIN_BENCH_SOURCE_DIR has to be defined by the build as a string holding a path. The root
    // is set after the reset, so it is the last word on where resources are read from.
    engine::Resources::SetRoot(std::filesystem::path(QUORRIN_BENCH_SOURCE_DIR) / "Resources");
}

void LoadWriteQuestionFile(benchmark::State& state)
{
    // Runs before the timing loop, so switching the resources over costs the result nothing.
    UseBenchQuestionFiles();
    game::DictationQuestionTransactionService service;
    // Declared outside the loop because the counters below need the count after the last list is
    // gone.
    std::size_t questions = 0;
    for (auto _ : state) {
        // The list lives for one pass only, so the time covers loading it, reading every view and
        // destroying it again. Argument 0 selects level 1.
        const auto list = service.LoadWriteQuestion(0);
        // DoNotOptimize makes each view count as used; without it the compiler could drop calls
        // whose results nobody reads.
        for (const auto& question : list) {
            benchmark::DoNotOptimize(question->KanjiSentence());
            benchmark::DoNotOptimize(question->KanjiIndexInSentence());
            benchmark::DoNotOptimize(question->KanjiCharas().Count());
            benchmark::DoNotOptimize(question->DefaultAnswer());
            benchmark::DoNotOptimize(question->AnswerNoRuby());
            benchmark::DoNotOptimize(question->AnswerNoRubyKanjiIndex());
            benchmark::DoNotOptimize(question->AnswerAreaInKanjiSentence());
        }
        questions = static_cast<std::size_t>(list.Count());
    }
    state.counters["questions"] = static_cast<double>(questions);
    // Items are questions, not files: 1,000 passes over 60 questions report 60,000 items, so the
    // rate reads as questions per second. The count comes from the last pass and relies on every
    // pass loading the same file.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(questions));
}
BENCHMARK(LoadWriteQuestionFile)->Unit(benchmark::kMicrosecond);

void LoadReadQuestionFile(benchmark::State& state)
{
    // Both benchmarks do this setup themselves, so either can be run alone with a filter.
    UseBenchQuestionFiles();
    game::DictationQuestionTransactionService service;
    std::size_t questions = 0;
    for (auto _ : state) {
        const auto list = service.LoadReadQuestion(0);
        for (const auto& question : list) {
            benchmark::DoNotOptimize(question->KanjiSentence());
            // These views differ from those of the write questions, so the two timings compare
            // whole files as their callers use them, not the same calls on different data.
            benchmark::DoNotOptimize(question->ReadTargetIndexOfKanjiSentence());
            benchmark::DoNotOptimize(question->YomiCharas().Count());
            benchmark::DoNotOptimize(question->DefaultAnswer());
            benchmark::DoNotOptimize(question->IsHiragana());
            benchmark::DoNotOptimize(question->AnswerNoRuby());
        }
        questions = static_cast<std::size_t>(list.Count());
    }
    state.counters["questions"] = static_cast<double>(questions);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(questions));
}
BENCHMARK(LoadReadQuestionFile)->Unit(benchmark::kMicrosecond);

} // namespace
