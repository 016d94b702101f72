/*
 * Runs the user interface for each frame through two systems added to the engine: one processes
 * pointer input, the other lays out the canvases and draws what has changed. Layout fits the
 * canvases, updates layout and selectable state, collects the items and rebuilds their graphics;
 * DrawList then merges the visible items with world lines into one ordered list for the
 * FrameComposer. State lives in a single Installation shared by the static methods. A frame is
 * presented only if the composer drew something.
 */
#include "UI/UISystem.h"

#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Font/GlyphAtlas.h"
#include "Input/EventSystem.h"
#include "Input/Input.h"
#include "Log/Debug.h"
#include "Render/Painter.h"
#include "Render/RenderDevice.h"
#include "Render/ScreenCapture.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/CanvasWalk.h"
#include "UI/FrameComposer.h"
#include "UI/Graphic.h"
#include "UI/LayoutSystem.h"
#include "UI/LineRenderer.h"
#include "UI/RectTrigger.h"
#include "UI/Screen.h"
#include "UI/Selectable.h"
#include "Time/Time.h"

namespace engine {

namespace {

// A still picture is drawn again in full this often, in real seconds: cheap, and it mends the screen
// should anything ever change unseen.
constexpr float FullRedrawSeconds = 1;

// Outlives an engine: the device, clear colour and mode stay when another engine is installed, and
// only the token tells whether the systems still exist.
struct Installation {
    std::weak_ptr<int> token; // expires when the engine that runs our systems is gone
    RenderDevice* device = nullptr;
    Color clearColor = Color::white();
    FrameComposer composer;
    UISystem::RedrawMode mode = UISystem::RedrawMode::WhenChanged;
    bool redrawRequested = true;
    bool drewLastFrame = false;
    float lastFullRedraw = 0;
    bool checkFrames = false;
    int mismatches = 0;
};

Installation& installation()
{
    static Installation instance;
    return instance;
}

// What this frame must draw: everything when asked to or when a capture waits, in full now and then.
FrameComposer::Redraw RedrawFor(Installation& state)
{
    // A clock that reads earlier than the last full redraw has started again; without the test for
    // that, timed full redraws would stop until it caught up.
    const float now = Time::realtimeSinceStartup();
    if (state.mode == UISystem::RedrawMode::EveryFrameInFull || now - state.lastFullRedraw >= FullRedrawSeconds ||
        now < state.lastFullRedraw) {
        state.lastFullRedraw = now;
        return FrameComposer::Redraw::InFull;
    }
    // Button and wheel input counts as a request, so such a frame is drawn without relying on
    // change detection.
    const bool asked = state.redrawRequested || ScreenCapture::HasPending() || Input::GetMouseButtonDown(0) ||
        Input::GetMouseButtonUp(0) || Input::mouseScrollDelta() != 0;
    return asked || state.mode == UISystem::RedrawMode::EveryFrame ? FrameComposer::Redraw::Always
                                                         : FrameComposer::Redraw::IfChanged;
}

} // namespace

void UISystem::Install(Engine& engine)
{
    // Each system's lambda holds a share of the token while the Installation holds only a weak
    // one, so the token expires once the engine drops its systems, and IsInstalled turns false.
    auto token = std::make_shared<int>(0);
    installation().token = token;
    engine.AddFrameSystem(FrameStage::Input, [token] { ProcessInput(); });
    engine.AddFrameSystem(FrameStage::LayoutAndRender, [token] { LayoutAndRender(); });
    EventSystem::current().Reset();
}

bool UISystem::IsInstalled() { return !installation().token.expired(); }

void UISystem::EnsureInstalled()
{
    if (!IsInstalled() && Engine::Exists())
        Install(Engine::Current());
}

void UISystem::SetDevice(RenderDevice* device)
{
    Installation& state = installation();
    // What the composer keeps was made with the previous device, so it is released before the new
    // one takes over.
    if (device != state.device)
        state.composer.Release();
    state.device = device;
    state.redrawRequested = true;
}

void UISystem::SetRedrawMode(RedrawMode mode) { installation().mode = mode; }

UISystem::RedrawMode UISystem::redrawMode() { return installation().mode; }

void UISystem::RequestRedraw() { installation().redrawRequested = true; }

void UISystem::SetFrameCheck(bool on) { installation().checkFrames = on; }

int UISystem::frameCheckMismatches() { return installation().mismatches; }

bool UISystem::drewLastFrame() { return installation().drewLastFrame; }

bool UISystem::lastFrameWasStill() { return installation().composer.lastWasStill(); }

float UISystem::lastFrameDrawnShare() { return installation().composer.lastDrawnShare(); }

RenderDevice* UISystem::Device() { return installation().device; }

void UISystem::SetClearColor(Color color) { installation().clearColor = color; }

Color UISystem::clearColor() { return installation().clearColor; }

void UISystem::ProcessInput()
{
    // Input runs before this frame's layout, so the canvases are fitted first for the pointer to
    // be tested against the current screen size; frames without samples skip that work.
    if (!Input::PointerSamples().empty())
        FitCanvases();
    EventSystem::current().Process();
}

void UISystem::FitCanvases()
{
    for (Canvas* canvas : CanvasWalk::DrawOrder()) {
        if (!canvas->isRootCanvas())
            continue;
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler != nullptr && scaler->enabled())
            scaler->Apply();
        canvas->FitToScreen();
    }
}

void UISystem::LayoutAll() { Layout(); }

UISystem::CanvasItems UISystem::Layout()
{
    FitCanvases();
    LayoutSystem::RunAll();
    RectTrigger::UpdateOverlaps();
    Selectable::RefreshAll();
    CanvasItems canvases = CollectAll();
    // Rebuilt after the layout because a graphic such as Text is built for the rectangle it has at
    // that moment.
    RebuildGraphics(canvases);
    return canvases;
}

UISystem::CanvasItems UISystem::CollectAll()
{
    CanvasItems canvases;
    for (Canvas* canvas : CanvasWalk::DrawOrder())
        canvases.emplace_back(canvas, CanvasWalk::Collect(*canvas));
    return canvases;
}

void UISystem::RebuildGraphics(const CanvasItems& canvases)
{
    for (const auto& [canvas, items] : canvases)
        for (const UIItem& item : items)
            item.graphic->Rebuild();
}

std::vector<DrawEntry> UISystem::DrawList(const CanvasItems& canvases)
{
    std::vector<DrawEntry> entries;
    const std::vector<LineRenderer*> lines = LineRenderer::WorldLines();
    // Moves only forward, so each line is added once; this relies on lines and canvases both
    // coming in rising sortingOrder.
    std::size_t nextLine = 0;
    const auto addLinesBelow = [&](int sortingOrder, bool all) {
        for (; nextLine < lines.size() && (all || lines[nextLine]->sortingOrder() < sortingOrder); ++nextLine)
            entries.push_back(DrawEntry {lines[nextLine], 1, std::nullopt, 1, lines[nextLine]});
    };
    for (const auto& [canvas, items] : canvases) {
        addLinesBelow(canvas->sortingOrder(), false);
        for (const UIItem& item : items)
            if (item.visible && item.alpha > 0)
                entries.push_back(DrawEntry {item.graphic, item.alpha, item.clip, canvas->scaleFactor(), nullptr});
    }
    addLinesBelow(0, true);
    return entries;
}

void UISystem::Render(RenderDevice& device) { Render(device, CollectAll()); }

// Draws the full list straight to the device, leaving the composer's state alone.
void UISystem::Render(RenderDevice& device, const CanvasItems& canvases)
{
    Painter painter(device.renderer());
    device.Clear(Graphic::ToSdl(installation().clearColor, 1));
    FrameComposer::Draw(painter, DrawList(canvases), device.outputSize().height);
}

void UISystem::CheckFrame(RenderDevice& device, const std::vector<DrawEntry>& entries)
{
    SDL_Surface* shown = device.ReadPixels();
    {
        Painter painter(device.renderer());
        device.Clear(Graphic::ToSdl(installation().clearColor, 1));
        FrameComposer::Draw(painter, entries, device.outputSize().height);
    }
    SDL_Surface* full = device.ReadPixels();
    long differing = 0;
    // Surfaces that are missing or differ in height or pitch are not compared and count as no
    // difference.
    if (shown != nullptr && full != nullptr && shown->h == full->h && shown->pitch == full->pitch) {
        const auto* a = static_cast<const Uint32*>(shown->pixels);
        const auto* b = static_cast<const Uint32*>(full->pixels);
        // The pitch is in bytes and a pixel is taken as four, so pitch / 4 is the row length: 7680
        // bytes make 1920 pixels.
        for (long i = 0, n = static_cast<long>(shown->pitch / 4) * shown->h; i < n; ++i)
            differing += a[i] != b[i] ? 1 : 0;
    }
    if (differing > 0) {
        ++installation().mismatches;
        Debug::LogError("[UISystem] the frame as drawn (" +
            std::string(installation().composer.lastWasStill() ? "still" : "changed") + ", " +
            std::to_string(installation().composer.lastDrawnShare()) + " of it drawn) differs from a full drawing in " +
            std::to_string(differing) + " pixels");
    }
    SDL_FreeSurface(shown);
    SDL_FreeSurface(full);
}

void UISystem::LayoutAndRender()
{
    GlyphAtlas::Shared().TrimToBudget();
    const CanvasItems canvases = Layout();
    Installation& state = installation();
    state.drewLastFrame = false;
    if (RenderDevice* device = state.device) {
        const FrameComposer::Redraw redraw = RedrawFor(state);
        // Cleared after RedrawFor has read it and before composing, so a request made while
        // composing counts for the next frame.
        state.redrawRequested = false;
        const std::vector<DrawEntry> entries = DrawList(canvases);
        state.drewLastFrame = state.composer.Compose(*device, entries, state.clearColor, redraw);
        if (state.checkFrames)
            CheckFrame(*device, entries);
        if (state.drewLastFrame) {
            // Captures are written before Present, while the drawn frame is still there to be
            // read.
            ScreenCapture::WritePending(*device);
            device->Present(state.composer.lastAreas());
        }
    }
    // Comes last because RedrawFor reads this frame's button and wheel state, and runs even
    // without a device.
    Input::BeginFrame();
}

} // namespace engine
