// From nothing to an interactive Title, headless at 640 x 1136 with the real font and the handwriting
// model: the engine made, the game's scenes installed, Boot loaded, frames of 1/60 s stepped until
// Title is the active scene with no transition under way, and the recogniser's model opened as the
// first pad opens it. The first boot of the process runs alone (fonts and model opened cold); the
// later ones find what the process keeps. Both on a first run (empty data folder) and on a later day's
// run (the save files there).
#include "DataFolder.h"
#include "Headless/HeadlessEngine.h"
#include "HwRecgSysCore.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Managers/SceneTransitionManager.h"
#include "Render/RenderDevice.h"
#include "Scenes/GameScenes.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

namespace {

using Scenes = game::SceneTransitionManager::Scenes;

const std::filesystem::path DataFolder =
    std::filesystem::temp_directory_path() / ("quorrin-bench-boot-" + std::to_string(::getpid()));

// Boots the game and steps until Title takes input; the frames it took.
int BootToInteractiveTitle()
{
    engine::Input::Reset();
    engine::HeadlessEngine headless;
    engine::Debug::SetSink([](engine::LogType, std::string_view) {}); // the boot's lines, not the terminal's speed
    engine::UISystem::Install(headless.engine());
    game::GameScenes::Install(headless.engine());
    headless.Boot(Scenes::Name(Scenes::Type::Boot));
    int frames = 0;
    for (; frames < 600; ++frames) {
        auto* transitions = game::SceneTransitionManager::LastInstance();
        if (transitions && !transitions->IsTransition() && transitions->isActiveScene(Scenes::Type::Title))
            break;
        headless.Step();
    }
    const bool model = platform::HwRecgSysCore::exCallRecgSysInit(400, 400, 0, 0) == platform::HwRecgSysCore::kInitSucceeded;
    platform::HwRecgSysCore::exCallRecgSysRelease();
    return model ? frames : -1;
}

void Boot(benchmark::State& state)
{
    const bool firstRun = state.range(0) == 0;
    auto device = engine::RenderDevice::CreateHeadless({640, 1136});
    engine::UISystem::SetDevice(device.get());
    engine::Screen::SetSize(640, 1136);
    platform::DataFolder::SetOverride(DataFolder);
    int frames = 0;
    for (auto _ : state) {
        if (firstRun) {
            state.PauseTiming();
            std::filesystem::remove_all(DataFolder);
            state.ResumeTiming();
        }
        frames = BootToInteractiveTitle();
    }
    if (frames < 0)
        state.SkipWithError("the handwriting model did not open");
    state.counters["frames"] = frames;
    engine::UISystem::SetDevice(nullptr);
    platform::DataFolder::ClearOverride();
    std::filesystem::remove_all(DataFolder);
}

void BM_ColdBootToInteractiveTitle(benchmark::State& state) { Boot(state); }
BENCHMARK(BM_ColdBootToInteractiveTitle)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BootToInteractiveTitle(benchmark::State& state) { Boot(state); }
BENCHMARK(BM_BootToInteractiveTitle)->ArgName("returning")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
