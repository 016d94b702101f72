#pragma once
// One canvas's graphics in drawing order, with what the tree above each one does to it: canvas-group
// alpha and raycast blocking, and the clip rectangle of the masks above it.
#include "Math/Rect.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class RectTransform;

struct UIItem {
    Graphic* graphic = nullptr; // valid for the current frame only
    float alpha = 1;
    bool visible = true; // false for a mask's hidden graphic
    bool blocksRaycasts = true;
    std::optional<Rect> clip; // world rectangle (y up)
    int depth = 0;
};

class CanvasWalk final {
public:
    static std::vector<UIItem> Collect(Canvas& canvas);
    // Every canvas that draws on its own, in drawing order (sorting order, then enabling order).
    static std::vector<Canvas*> DrawOrder();

private:
    struct State {
        float alpha = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
    };
    static void Visit(RectTransform& node, const Canvas& canvas, State state, std::vector<UIItem>& items);
};

} // namespace engine
