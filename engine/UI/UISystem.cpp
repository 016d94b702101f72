#include "UI/UISystem.h"

#include "Core/Engine.h"
#include "Core/GameObject.h"
#include "Input/EventSystem.h"
#include "Input/Input.h"
#include "Render/Painter.h"
#include "Render/RenderDevice.h"
#include "Render/ScreenCapture.h"
#include "UI/Canvas.h"
#include "UI/CanvasScaler.h"
#include "UI/CanvasWalk.h"
#include "UI/Graphic.h"
#include "UI/LayoutSystem.h"
#include "UI/LineRenderer.h"
#include "UI/RectTrigger.h"
#include "UI/Screen.h"
#include "UI/Selectable.h"

namespace engine {

namespace {

struct Installation {
    std::weak_ptr<int> token; // expires when the engine that runs our systems is gone
    RenderDevice* device = nullptr;
    Color clearColor = Color::white();
};

Installation& installation()
{
    static Installation instance;
    return instance;
}

} // namespace

void UISystem::Install(Engine& engine)
{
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

void UISystem::SetDevice(RenderDevice* device) { installation().device = device; }

RenderDevice* UISystem::Device() { return installation().device; }

void UISystem::SetClearColor(Color color) { installation().clearColor = color; }

Color UISystem::clearColor() { return installation().clearColor; }

void UISystem::ProcessInput()
{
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

void UISystem::DrawCanvas(Canvas& canvas, const std::vector<UIItem>& items, Painter& painter, int height)
{
    const std::optional<Rect>* clip = nullptr;
    bool clipped = false;
    for (const UIItem& item : items) {
        if (!item.visible || item.alpha <= 0)
            continue;
        if (clip == nullptr || *clip != item.clip) {
            if (clipped)
                painter.PopClip();
            clipped = item.clip.has_value();
            if (clipped)
                painter.PushClip(ScreenRect {
                    item.clip->x, static_cast<float>(height) - item.clip->yMax(), item.clip->width, item.clip->height});
            clip = &item.clip;
        }
        UIDrawContext context {painter, item.alpha, height, canvas.scaleFactor()};
        item.graphic->Draw(context);
    }
    if (clipped)
        painter.PopClip();
}

void UISystem::Render(RenderDevice& device) { Render(device, CollectAll()); }

void UISystem::Render(RenderDevice& device, const CanvasItems& canvases)
{
    device.Clear(Graphic::ToSdl(installation().clearColor, 1));
    const int height = device.outputSize().height;
    Painter painter(device.renderer());
    const std::vector<LineRenderer*> lines = LineRenderer::WorldLines();
    size_t nextLine = 0;
    for (const auto& [canvas, items] : canvases) {
        for (; nextLine < lines.size() && lines[nextLine]->sortingOrder() < canvas->sortingOrder(); ++nextLine)
            lines[nextLine]->DrawInWorld(painter, height);
        DrawCanvas(*canvas, items, painter, height);
    }
    for (; nextLine < lines.size(); ++nextLine)
        lines[nextLine]->DrawInWorld(painter, height);
    painter.Flush();
}

void UISystem::LayoutAndRender()
{
    const CanvasItems canvases = Layout();
    if (RenderDevice* device = installation().device) {
        Render(*device, canvases);
        ScreenCapture::WritePending(*device);
        device->Present();
    }
    Input::BeginFrame();
}

} // namespace engine
