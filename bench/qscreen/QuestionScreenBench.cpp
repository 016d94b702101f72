// One frame of the dictation question screen holding a 10-stroke character on its pad: headless
// (update and layout) and rendered at 640 x 1136 (as the loop draws it, drawn again, drawn in full);
// and the frame in which a character of 10 or 30 strokes is recognised, drawn.
#include "Commons/Enums.h"
#include "DataFolder.h"
#include "Entities/DictationQuestion/WriteQuestionScreen.h"
#include "Headless/HeadlessEngine.h"
#include "Input/Input.h"
#include "Managers/SceneTransitionManager.h"
#include "Managers/Storage/Keys.h"
#include "Managers/Storage/Memory/ApplicationMemoryStorageManager.h"
#include "Render/RenderDevice.h"
#include "Scene/SceneManager.h"
#include "Scenes/GameScenes.h"
#include "Scenes/WriteQuestionScene.h"
#include "UI/UISystem.h"
#include "Views/FreeHand/FreeHand.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

using namespace engine;

namespace {

using Scenes = game::SceneTransitionManager::Scenes;

// The pad's centre on the screen (origin bottom left).
const Vector2 PadCentre {320, 1136 - (game::WriteQuestionScene::PadTop + game::WriteQuestionScene::PadSize / 2)};

struct QuestionScreen {
    std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quorrin-bench-question-" + std::to_string(::getpid()));
    HeadlessEngine headless;

    QuestionScreen()
    {
        std::filesystem::remove_all(data);
        platform::DataFolder::SetOverride(data);
        Input::Reset();
        UISystem::Install(headless.engine());
        game::GameScenes::Install(headless.engine());
        headless.Boot(Scenes::Name(Scenes::Type::Boot));
        RunUntilSettled();
        auto& memory = game::ApplicationMemoryStorageManager::Instance();
        memory.Save(game::Keys::Question::CATEGORY, game::Enums::Category::WriteQuestion);
        memory.Save(game::Keys::Question::QUESTION_MODE, game::WriteQuestionScreen::Mode::KanjiWriteQuestion);
        memory.Save(game::Keys::Question::READ_QUESTION_MAX, std::int32_t {8});
        memory.Save(game::Keys::Question::WRITE_QUESTION_MAX, std::int32_t {8});
        game::SceneTransitionManager::Instance().LoadAsyncAdditive(
            Scenes::Type::WriteQuestion, game::SceneTransitionManager::TransitionType::Type::Right);
        RunUntilSettled();
        CloseHowToPage();
        DrawTenStrokes();
    }
    ~QuestionScreen()
    {
        platform::DataFolder::ClearOverride();
        std::filesystem::remove_all(data);
    }

    // The screen's how-to page opens on arrival; its OK closes it.
    void CloseHowToPage()
    {
        if (GameObject* ok = headless.Find("OkButton"); ok != nullptr && HeadlessEngine::Tap(*ok))
            headless.Step(60);
    }

    void RunUntilSettled()
    {
        headless.Step(2);
        for (int frame = 0; frame < 600 && game::SceneTransitionManager::Instance().IsTransition(); ++frame)
            headless.Step();
    }

    game::FreeHand& pad() { return *headless.FindComponent<game::FreeHand>("FreeHand"); }

    // A character of ten strokes filling a 300-pixel box, five across and five down, one per frame,
    // sampled every 6 pixels as a mouse gives them; left on the pad (recognition is manual).
    void DrawTenStrokes()
    {
        pad().SetRecognize(false);
        DrawStrokes(10);
    }

    // Half the strokes across the box and half down, evenly spaced.
    void DrawStrokes(int count)
    {
        constexpr int samples = 50;
        const int across = count / 2;
        const int down = count - across;
        for (int s = 0; s < count; ++s) {
            const int row = s < across ? s : s - across;
            const float offset = -120 + 240 * static_cast<float>(row) / static_cast<float>(std::max(1, (s < across ? across : down) - 1));
            const Vector2 from = s < across ? Vector2(-150, offset) : Vector2(offset, 150);
            const Vector2 to = s < across ? Vector2(150, offset) : Vector2(offset, -150);
            Input::InjectPointer(PointerAction::Move, PadCentre + from);
            Input::InjectPointer(PointerAction::Down, PadCentre + from);
            for (int k = 1; k <= samples; ++k)
                Input::InjectPointer(PointerAction::Move, PadCentre + from + (to - from) * (k / float(samples)));
            Input::InjectPointer(PointerAction::Up, PadCentre + to);
            headless.Step();
        }
    }
};

void BM_QuestionScreenFrame(benchmark::State& state)
{
    QuestionScreen screen;
    for (auto _ : state)
        screen.headless.Step();
    state.counters["strokes"] = screen.headless.FindComponent<game::FreeHand>("FreeHand")->StrokeCount();
}
BENCHMARK(BM_QuestionScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_QuestionScreenFrameRendered(benchmark::State& state)
{
    auto device = RenderDevice::CreateHeadless({640, 1136});
    UISystem::SetDevice(device.get());
    {
        QuestionScreen screen;
        for (auto _ : state)
            screen.headless.Step();
    }
    UISystem::SetDevice(nullptr);
}
BENCHMARK(BM_QuestionScreenFrameRendered)->Unit(benchmark::kMicrosecond);

// The same still frame drawn although nothing changed: from the kept picture, or every graphic in full.
void QuestionScreenFrameRedrawn(benchmark::State& state, UISystem::RedrawMode mode)
{
    auto device = RenderDevice::CreateHeadless({640, 1136});
    UISystem::SetDevice(device.get());
    {
        QuestionScreen screen;
        UISystem::SetRedrawMode(mode);
        for (auto _ : state)
            screen.headless.Step();
        UISystem::SetRedrawMode(UISystem::RedrawMode::WhenChanged);
    }
    UISystem::SetDevice(nullptr);
}
void BM_QuestionScreenFrameRedrawn(benchmark::State& state)
{
    QuestionScreenFrameRedrawn(state, UISystem::RedrawMode::EveryFrame);
}
BENCHMARK(BM_QuestionScreenFrameRedrawn)->Unit(benchmark::kMicrosecond);
void BM_QuestionScreenFrameDrawnInFull(benchmark::State& state)
{
    QuestionScreenFrameRedrawn(state, UISystem::RedrawMode::EveryFrameInFull);
}
BENCHMARK(BM_QuestionScreenFrameDrawnInFull)->Unit(benchmark::kMicrosecond);

// The frame in which the pad recognises a character of state.range(0) strokes, 0.5 s after the last
// pen-up, and the screen shows the answer: update, recognition, layout and drawing. Only that frame is
// timed; the strokes and the wait before it are not.
void RecognisingFrame(benchmark::State& state, bool drawn)
{
    auto device = drawn ? RenderDevice::CreateHeadless({640, 1136}) : nullptr;
    UISystem::SetDevice(device.get());
    {
        QuestionScreen screen;
        game::FreeHand& pad = screen.pad();
        pad.SetRecognize(true);
        int recognitions = 0;
        pad.StrokeEndEvents().Add(pad, [&recognitions](const std::u16string&) { ++recognitions; });
        for (auto _ : state) {
            pad.Clear();
            screen.headless.Step();
            screen.DrawStrokes(static_cast<int>(state.range(0)));
            const int before = recognitions;
            double seconds = 0;
            for (int frame = 0; frame < 120 && recognitions == before; ++frame) {
                const auto start = std::chrono::steady_clock::now();
                screen.headless.Step();
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            }
            state.SetIterationTime(seconds);
        }
        state.counters["strokes"] = pad.StrokeCount();
        state.counters["drawnShare"] = drawn ? UISystem::lastFrameDrawnShare() : 0;
    }
    UISystem::SetDevice(nullptr);
}
void BM_RecognisingFrame(benchmark::State& state) { RecognisingFrame(state, true); }
BENCHMARK(BM_RecognisingFrame)->Arg(10)->Arg(30)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
// The same frame without drawing: what recognition and the screen's answer cost on their own.
void BM_RecognisingFrameUndrawn(benchmark::State& state) { RecognisingFrame(state, false); }
BENCHMARK(BM_RecognisingFrameUndrawn)->Arg(10)->Arg(30)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
