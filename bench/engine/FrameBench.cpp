// One headless frame of a UI-sized scene: 2,000 objects with a behaviour each, 200 running routines and
// 200 running tweens, plus a layout pass that reads every object's world corners.
#include "Core/Behaviour.h"
#include "Core/Template.h"
#include "Headless/HeadlessEngine.h"
#include "Routines/Wait.h"
#include "Scene/SceneManager.h"
#include "Time/Time.h"
#include "Tweens/Tween.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Every panel and every cell carries a Cell: 40 panels + 40 x 49 cells = 2,000 behaviours. The
// canvas has none.
constexpr int Panels = 40;
constexpr int CellsPerPanel = 49;
// Routines + Tweens must not exceed the 2,000 Cells on the screen, because StartMotion uses the
// sum as an index range into them.
constexpr int Routines = 200;
constexpr int Tweens = 200;

class Cell final : public Behaviour {
public:
    float phase = 0;
    // Never finishes by itself: it adds the frame's time, suspends until the next frame and goes
    // round again, so the number of running routines stays constant while frames are measured.
    Routine Pulse()
    {
        for (;;) {
            phase += Time::deltaTime();
            co_await Wait::NextFrame();
        }
    }

protected:
    // Deliberately tiny work, so the frame time shows the cost of calling 2,000 updates rather
    // than what they compute.
    void Update() override { phase += 0.001f; }
};

void BuildScreen(Scene)
{
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->transform().SetSizeDelta({640, 1136});
    for (int p = 0; p < Panels; ++p) {
        GameObject* panel = GameObject::Create("Panel", canvas);
        panel->AddComponent<Cell>();
        for (int c = 0; c < CellsPerPanel; ++c) {
            GameObject* cell = GameObject::Create("Cell", panel);
            cell->transform().SetAnchoredPosition({float(c * 10), float(p * 20)});
            cell->AddComponent<Cell>();
        }
    }
}

// Cells 0 to 199 get a routine and cells 200 to 399 a tween, so no object carries both and the
// remaining 1,600 have only their Update.
void StartMotion(GameObject& canvas)
{
    std::vector<Cell*> cells = canvas.GetComponentsInChildren<Cell>();
    for (int i = 0; i < Routines; ++i)
        cells[static_cast<std::size_t>(i)]->StartRoutine(cells[static_cast<std::size_t>(i)]->Pulse());
    for (int i = 0; i < Tweens; ++i) {
        // At 1e9 seconds the tween can't reach its end during a run, so all 200 stay active in
        // every measured frame. The callback holds the transform by reference, so the target must
        // outlive its tween.
        RectTransform& target = cells[static_cast<std::size_t>(Routines + i)]->transform();
        Tween::Value(target.gameObject(),
            TweenSpec<Vector2> {.from = {0, 0},
                .to = {640, 0},
                .seconds = 1e9f,
                .ease = Ease::InOutSine,
                .onUpdate = [&target](Vector2 v) { target.SetAnchoredPosition(v); }});
    }
}

// Visits the tree depth first, parent before children, and adds up the x of each corner. The sum
// has no meaning; it gives the reads a result that the compiler can't discard.
void LayoutPass(GameObject& root, float& sink)
{
    for (const Vector3& corner : root.transform().GetWorldCorners())
        sink += corner.x;
    for (int i = 0; i < root.transform().childCount(); ++i)
        LayoutPass(root.transform().GetChild(i)->gameObject(), sink);
}

void BM_HeadlessFrame(benchmark::State& state)
{
    HeadlessEngine headless;
    // Registered before Boot, which asks for the scene by this name.
    SceneManager::RegisterScene("Screen", BuildScreen);
    headless.Boot("Screen");
    GameObject* canvas = headless.Find("Canvas");
    float sink = 0;
    // The pass runs inside each Step, in the layout stage. It captures sink by reference and the
    // canvas as a plain pointer, so both must remain valid for as long as frames are stepped.
    headless.engine().AddFrameSystem(FrameStage::LayoutAndRender, [canvas, &sink] { LayoutPass(*canvas, sink); });
    StartMotion(*canvas);
    // One untimed frame takes the first-frame work of the new objects, routines and tweens out of
    // the measurement.
    headless.Step();
    for (auto _ : state)
        headless.Step();
    benchmark::DoNotOptimize(sink);
    // 40 x (49 + 1) + 1 = 2,001: the panels with their cells, plus the canvas.
    state.counters["objects"] = static_cast<double>(Panels * (CellsPerPanel + 1) + 1);
}

BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

// A popup-sized template (50 objects) built and destroyed in every frame.
void BM_InstantiateAndDestroyPerFrame(benchmark::State& state)
{
    HeadlessEngine headless;
    // The root and its 49 rows make the 50 objects.
    const Template popup("Popup", [](GameObject& root) {
        for (int i = 0; i < 49; ++i)
            GameObject::Create("Row", &root)->AddComponent<Cell>();
    });
    GameObject* canvas = GameObject::Create("Canvas");
    for (auto _ : state) {
        // Building, destroying and the frame that follows are timed together, so the figure
        // includes the cost of an otherwise almost empty frame.
        Destroy(Object::Instantiate(popup, canvas));
        headless.Step();
    }
}

BENCHMARK(BM_InstantiateAndDestroyPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
