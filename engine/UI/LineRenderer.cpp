#include "UI/LineRenderer.h"

#include "Core/GameObject.h"

#include <cmath>

namespace engine {

Vector3 LineRenderer::GetPosition(int index) const
{
    if (index < 0 || index >= positionCount())
        return Vector3();
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position)
{
    if (index >= 0 && index < positionCount())
        positions_[static_cast<size_t>(index)] = position;
}

void LineRenderer::Draw(UIDrawContext& context)
{
    if (positions_.empty())
        return;
    const SDL_Color color = ToSdl(startColor_ * drawColor(), context.groupAlpha);
    if (color.a == 0)
        return;
    std::vector<SDL_FPoint> points;
    points.reserve(positions_.size());
    float scale = 1;
    if (useWorldSpace_) {
        for (const Vector3& p : positions_)
            points.push_back(SDL_FPoint{p.x, static_cast<float>(context.screenHeight) - p.y});
    } else {
        const ScreenMapping mapping = MappingFor(context.screenHeight);
        scale = std::abs(mapping.scaleX);
        for (const Vector3& p : positions_)
            points.push_back(mapping.ToScreen(p.x, p.y));
    }
    const float width = (startWidth_ + endWidth_) / 2 * scale;
    if (capVertices_ <= 0 && points.size() == 1)
        return;
    context.painter.Polyline(points, width, color, capVertices_ > 0 ? capVertices_ : 4);
}

} // namespace engine
