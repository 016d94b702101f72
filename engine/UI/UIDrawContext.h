#pragma once
// What a graphic needs to draw itself: the frame's painter, the alpha of the canvas groups above it and
// the screen height for turning world points (y up) into screen pixels (y down).
#include "Render/Painter.h"

namespace engine {

struct UIDrawContext {
    Painter& painter;
    float groupAlpha = 1;
    int screenHeight = 0;
    float canvasScale = 1;
};

} // namespace engine
