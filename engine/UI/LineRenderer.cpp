/*
 * Turns a list of positions into a stroked polyline in screen pixels. Draw works inside a canvas,
 * while DrawInWorld projects the points through the main camera, and both finish in Stroke.
 * Enabled lines sit in a shared list, from which WorldLines picks those without a canvas above
 * them.
 */
#include "UI/LineRenderer.h"

#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Render/Camera.h"
#include "UI/Canvas.h"

#include <algorithm>

#include <cmath>

namespace engine {

namespace {

std::vector<Ref<LineRenderer>>& Lines()
{
    static std::vector<Ref<LineRenderer>> lines;
    return lines;
}

} // namespace

Vector3 LineRenderer::GetPosition(int index) const
{
    // An index out of range reads as a zero vector, and SetPosition ignores it.
    if (index < 0 || index >= positionCount())
        return Vector3();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index >= 0 && index < positionCount())
        positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::OnEnable() { Lines().emplace_back(this); }

void LineRenderer::OnDisable()
{
    std::erase_if(Lines(), [this](const Ref<LineRenderer>& line) { return line == nullptr || line.get() == this; });
}

std::vector<LineRenderer*> LineRenderer::WorldLines()
{
    // Dead references are dropped first because the loop below dereferences each one.
    std::erase_if(Lines(), [](const Ref<LineRenderer>& line) { return line == nullptr; });
    std::vector<LineRenderer*> lines;
    for (const Ref<LineRenderer>& line : Lines())
        if (line->isActiveAndEnabled() && line->GetComponentInParent<Canvas>() == nullptr)
            lines.push_back(line.get());
    // The stable sort leaves lines with equal sorting order in the order they were enabled.
    std::stable_sort(lines.begin(), lines.end(),
        [](const LineRenderer* a, const LineRenderer* b) { return a->sortingOrder() < b->sortingOrder(); });
    return lines;
}

void LineRenderer::Stroke(Painter& painter, std::vector<SDL_FPoint> points, float width, float alpha)
{
    const SDL_Color color = ToSdl(startColor_ * drawColor(), alpha);
    // A single point has no length, so it is drawn only if caps were asked for.
    if (color.a == 0 || points.empty() || (capVertices_ <= 0 && points.size() == 1))
        return;
    painter.Polyline(points, width, color, capVertices_ > 0 ? capVertices_ : 4);
}

void LineRenderer::Draw(UIDrawContext& context)
{
    std::vector<SDL_FPoint> points;
    points.reserve(positions_.size());
    float scale = 1;
    // World-space points are taken as screen pixels with y upwards, so they are just flipped: y =
    // 100 on a screen 600 high becomes 500. Their width stays unscaled too.
    if (useWorldSpace_) {
        for (const Vector3& p : positions_)
            points.push_back(SDL_FPoint {p.x, static_cast<float>(context.screenHeight) - p.y});
    } else {
        const ScreenMapping mapping = MappingFor(context.screenHeight);
        // A mirrored mapping has a negative scale, which must not make the width negative.
        scale = std::abs(mapping.scaleX);
        for (const Vector3& p : positions_)
            points.push_back(mapping.ToScreen(p.x, p.y));
    }
    // The line has one width throughout, the mean of both ends: 2 and 6 give 4.
    Stroke(context.painter, std::move(points), (startWidth_ + endWidth_) / 2 * scale, context.groupAlpha);
}

void LineRenderer::DrawInWorld(Painter& painter, int screenHeight)
{
    const Camera& camera = Camera::main();
    std::vector<SDL_FPoint> points;
    points.reserve(positions_.size());
    for (const Vector3& p : positions_) {
        const Vector3 world = useWorldSpace_ ? p : transform().TransformPoint(p);
        const Vector3 screen = camera.WorldToScreenPoint(world);
        points.push_back(SDL_FPoint {screen.x, static_cast<float>(screenHeight) - screen.y});
    }
    // There is no canvas group here to fade the line, so alpha is 1. The width is in world units
    // and needs the camera's scale.
    Stroke(painter, std::move(points), (startWidth_ + endWidth_) / 2 * camera.pixelsPerUnit(), 1);
}

void LineRenderer::AddDrawState(Digest& digest) const
{
    Graphic::AddDrawState(digest);
    digest.Add(positions_).Add(startWidth_).Add(endWidth_).Add(startColor_).Add(endColor_).Add(useWorldSpace_);
    digest.Add(capVertices_).Add(cornerVertices_).Add(sortingOrder_);
    // Moving or zooming the camera changes the picture though no field of the line does, so the
    // projected origin and the scale stand in for the view.
    if (GetComponentInParent<Canvas>() == nullptr) { // seen through the camera
        const Camera& camera = Camera::main();
        digest.Add(camera.WorldToScreenPoint(Vector3(0, 0, 0))).Add(camera.pixelsPerUnit());
    }
}

} // namespace engine
