#pragma once
// Hooks the UI into the engine's frame: pointer events at the start of each frame; triggers, canvas
// scaling, layout, mesh rebuilds, drawing and screenshots after LateUpdate. Installs itself into the
// running engine when the first canvas is enabled; the desktop program also hands it a render device.
#include "Math/Color.h"
#include "UI/CanvasWalk.h"
#include "UI/FrameComposer.h"

#include <cstddef>

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class Engine;
class Painter;
class RenderDevice;

class UISystem final {
public:
    static void Install(Engine& engine);
    static void EnsureInstalled();
    static bool IsInstalled();

    // Where frames are drawn; null draws nothing (tests without pixels).
    static void SetDevice(RenderDevice* device);
    static RenderDevice* Device();
    // What each frame is cleared to before the canvases draw (white unless the game sets its own).
    static void SetClearColor(Color color);
    static Color clearColor();

    // A frame that would draw the same picture as the last one is not drawn (nor presented), and a frame
    // that changes draws again only where it changed; a still picture is drawn again in full once a
    // second. Benchmarks and checks draw every frame.
    enum class RedrawMode { WhenChanged, EveryFrame, EveryFrameInFull };
    static void SetRedrawMode(RedrawMode mode);
    static RedrawMode redrawMode();
    // The next frame draws even if nothing changed (the window was uncovered, say).
    static void RequestRedraw();
    static bool drewLastFrame();
    // Whether the last frame's picture was the one before's, drawn or not.
    static bool lastFrameWasStill();
    // The share of the screen the last frame drew again (the rest is the kept picture).
    static float lastFrameDrawnShare();

    // For checks: every frame is also drawn in full and compared with the picture the frame left; a
    // difference is logged as an error and counted.
    static void SetFrameCheck(bool on);
    static int frameCheckMismatches();

    // The frame's UI work, also callable on its own.
    static void ProcessInput();
    static void LayoutAll();
    static void Render(RenderDevice& device);

private:
    static void FitCanvases();
    using CanvasItems = std::vector<std::pair<Canvas*, std::vector<UIItem>>>;
    static CanvasItems CollectAll();
    static void RebuildGraphics(const CanvasItems& canvases);
    static void Render(RenderDevice& device, const CanvasItems& canvases);
    static std::vector<DrawEntry> DrawList(const CanvasItems& canvases);
    static void CheckFrame(RenderDevice& device, const std::vector<DrawEntry>& entries);
    static CanvasItems Layout();
    static void LayoutAndRender();
};

} // namespace engine
