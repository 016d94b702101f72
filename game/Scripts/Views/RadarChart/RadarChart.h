#pragma once
// A radar chart of AxisCount axes, the first pointing up and the others clockwise: each value 0 to 1
// puts the polygon's corner on its axis, from the centre (0) to radius (1). The web and labels
// around it are the scene's.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Math/Vector2.h"

#include <array>

namespace engine {
class FilledPolygon;
}

namespace game {

class RadarChart final : public engine::Behaviour {
public:
    static constexpr int AxisCount = 5;

    engine::Ref<engine::FilledPolygon> polygon;
    float radius = 100;

    // The value is brought into 0 to 1; an axis outside the chart is ignored.
    void SetValue(int axis, float value);
    float Value(int axis) const;
    // Where value v of the axis lies, in the chart's local space.
    engine::Vector2 PointOf(int axis, float value) const;

private:
    void UpdatePolygon();

    std::array<float, AxisCount> values {};
};

} // namespace game
