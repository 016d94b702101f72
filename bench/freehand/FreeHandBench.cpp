// One headless frame (update, layout) of a screen holding the handwriting pad with a 10-stroke
// character on it, idle and while the pen moves, and the recognition of that character by the real
// recogniser.
#include "Core/GameObject.h"
#include "Data/PreferenceData.h"
#include "Headless/HeadlessEngine.h"
#include "Input/Input.h"
#include "PreferenceStore.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/GraphicRaycaster.h"
#include "UI/Screen.h"
#include "Views/FreeHand/FreeHand.h"
#include "Views/Prefabs/FreeHandPrefab.h"

#include <benchmark/benchmark.h>

#include <filesystem>

#include <unistd.h>

using namespace engine;

namespace {

constexpr Vector2 PadCentre {320, 468};

struct PadScreen {
    HeadlessEngine headless;
    platform::PreferenceStore store {std::filesystem::temp_directory_path() /
        ("quorrin-bench-pad-" + std::to_string(::getpid())) / "preferences.json"};
    game::FreeHand* pad = nullptr;

    PadScreen()
    {
        Input::Reset();
        Screen::SetSize(640, 1136);
        game::PreferenceData::UseStore(&store);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* object = GameObject::Create("Pad", canvas);
        object->transform().SetAnchoredPosition({0, -100});
        object->transform().SetSizeDelta({400, 400});
        pad = &game::FreeHandPrefab::Build(*object);
        headless.Step();
        pad->initializeNative(game::FreeHand::RecgMode::KakitoriKanji);
    }
    ~PadScreen()
    {
        game::PreferenceData::UseStore(nullptr);
        std::filesystem::remove_all(store.File().parent_path());
    }

    // Ten strokes: five across and five down, one per frame, then the recognition's delay.
    void DrawTenStrokes()
    {
        for (int s = 0; s < 10; ++s) {
            const float offset = -120 + 60 * static_cast<float>(s % 5);
            const Vector2 from = s < 5 ? Vector2(-150, offset) : Vector2(offset, 150);
            const Vector2 to = s < 5 ? Vector2(150, offset) : Vector2(offset, -150);
            Input::InjectPointer(PointerAction::Down, PadCentre + from);
            for (int k = 1; k <= 50; ++k)
                Input::InjectPointer(PointerAction::Move, PadCentre + from + (to - from) * (k / 50.0f));
            Input::InjectPointer(PointerAction::Up, PadCentre + to);
            headless.Step();
        }
        headless.RunFor(0.6f);
    }
};

void BM_PadFrameWithTenStrokes(benchmark::State& state)
{
    PadScreen screen;
    screen.DrawTenStrokes();
    for (auto _ : state)
        screen.headless.Step();
    state.counters["strokes"] = screen.pad->StrokeCount();
}
BENCHMARK(BM_PadFrameWithTenStrokes);

// The recognition the pad runs 0.5 s after the last pen-up, within that frame.
void BM_PadRecognizeTenStrokes(benchmark::State& state)
{
    PadScreen screen;
    screen.DrawTenStrokes();
    for (auto _ : state) {
        screen.pad->ExecuteRecognize();
        benchmark::DoNotOptimize(screen.pad->ResultString());
    }
}
BENCHMARK(BM_PadRecognizeTenStrokes)->Unit(benchmark::kMillisecond);

// A frame in which the pen moves by three pixels over a pad already holding ten strokes.
void BM_PadFrameWhileDrawing(benchmark::State& state)
{
    PadScreen screen;
    screen.DrawTenStrokes();
    Vector2 pen = PadCentre + Vector2(-150, -150);
    Input::InjectPointer(PointerAction::Down, pen);
    screen.headless.Step();
    float step = 3;
    for (auto _ : state) {
        if (pen.x > PadCentre.x + 150 || pen.x < PadCentre.x - 150)
            step = -step;
        pen = pen + Vector2(step, 0.01f);
        Input::InjectPointer(PointerAction::Move, pen);
        screen.headless.Step();
    }
    Input::InjectPointer(PointerAction::Up, pen);
    screen.headless.Step();
}
BENCHMARK(BM_PadFrameWhileDrawing);

} // namespace
