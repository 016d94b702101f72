// One frame of the dictation question screen holding a 10-stroke character on its pad: headless
// (update and layout) and fully rendered at 640 x 1136.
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
        DrawTenStrokes();
    }
    ~QuestionScreen()
    {
        platform::DataFolder::ClearOverride();
        std::filesystem::remove_all(data);
    }

    void RunUntilSettled()
    {
        headless.Step(2);
        for (int frame = 0; frame < 600 && game::SceneTransitionManager::Instance().IsTransition(); ++frame)
            headless.Step();
    }

    // A character of ten strokes filling a 300-pixel box, five across and five down, one per frame,
    // sampled every 6 pixels as a mouse gives them; left on the pad (recognition is manual).
    void DrawTenStrokes()
    {
        headless.FindComponent<game::FreeHand>("FreeHand")->SetRecognize(false);
        constexpr int samples = 50;
        for (int s = 0; s < 10; ++s) {
            const float offset = -120 + 60 * static_cast<float>(s % 5);
            const Vector2 from = s < 5 ? Vector2(-150, offset) : Vector2(offset, 150);
            const Vector2 to = s < 5 ? Vector2(150, offset) : Vector2(offset, -150);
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

} // namespace
