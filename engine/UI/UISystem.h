#pragma once
// Hooks the UI into the engine's frame: pointer events at the start of each frame; triggers, canvas
// scaling, layout, mesh rebuilds, drawing and screenshots after LateUpdate. Installs itself into the
// running engine when the first canvas is enabled; the desktop program also hands it a render device.
#include "Math/Color.h"
#include "UI/CanvasWalk.h"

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
    static void DrawCanvas(Canvas& canvas, const std::vector<UIItem>& items, Painter& painter, int height);
    static CanvasItems Layout();
    static void LayoutAndRender();
};

} // namespace engine
