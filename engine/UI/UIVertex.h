#pragma once
// One vertex of a UI mesh in its graphic's local space. Text meshes come as six vertices per glyph quad
// (two triangles: 0 1 2 and 2 3 0 of the corners top left, top right, bottom right, bottom left).
#include "Math/Color.h"
#include "Math/Vector2.h"
#include "Math/Vector3.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv0;
};

} // namespace engine
