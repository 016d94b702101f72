/*
 * Keeps one clamped value per axis and rebuilds the whole polygon from them on each accepted
 * change.
 */
#include "Views/RadarChart/RadarChart.h"

#include "UI/FilledPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace game {

void RadarChart::SetValue(int axis, float value)
{
    if (axis < 0 || axis >= AxisCount)
        return;
    // NaN is caught first because clamp would let it through to the corner's position.
    values[static_cast<std::size_t>(axis)] = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    UpdatePolygon();
}

float RadarChart::Value(int axis) const
{
    return axis < 0 || axis >= AxisCount ? 0.0f : values[static_cast<std::size_t>(axis)];
}

engine::Vector2 RadarChart::PointOf(int axis, float value) const
{
    // Axes are 72 degrees apart: axis 1 lies at 18 degrees, so at radius 100 its full value is
    // about (95, 31).
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * axis / AxisCount;
    return {static_cast<float>(std::cos(angle) * radius * value), static_cast<float>(std::sin(angle) * radius * value)};
}

void RadarChart::UpdatePolygon()
{
    // Without a polygon the value is still stored, and is drawn by the next SetValue after one is
    // assigned.
    if (!polygon)
        return;
    std::vector<engine::Vector2> points;
    for (int axis = 0; axis < AxisCount; ++axis)
        points.push_back(PointOf(axis, values[static_cast<std::size_t>(axis)]));
    polygon->SetPoints(std::move(points));
}

} // namespace game
