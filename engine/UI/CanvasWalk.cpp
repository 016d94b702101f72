/*
 * Flattens a canvas's tree into a list of graphics in drawing order, parents before children.
 * Collect starts the walk, and Visit carries the inherited alpha, raycast blocking and clip
 * rectangle down by value, so a change made in one branch does not reach its siblings. DrawOrder
 * sorts the canvases that each need such a walk.
 */
#include "UI/CanvasWalk.h"

#include "Core/GameObject.h"
#include "UI/Canvas.h"
#include "UI/CanvasGroup.h"
#include "UI/Graphic.h"
#include "UI/Mask.h"
#include "UI/RectMask2D.h"

#include <algorithm>

namespace engine {

namespace {

Rect WorldRectOf(const RectTransform& rect)
{
    // Two opposite corners are sorted by min and max because a negative scale can swap them.
    const auto corners = rect.GetWorldCorners();
    return Rect::MinMaxRect(std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y),
        std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y));
}

Rect Intersect(const Rect& a, const Rect& b)
{
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that do not overlap give a zero size rather than a negative one: spans 0 to 10
    // and 20 to 30 become 20 to 20.
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

} // namespace

std::vector<UIItem> CanvasWalk::Collect(Canvas& canvas)
{
    std::vector<UIItem> items;
    // Checks the ancestors once; below this point Visit needs only each object's own active flag.
    if (canvas.gameObject().activeInHierarchy())
        Visit(canvas.transform(), canvas, State {}, items);
    return items;
}

void CanvasWalk::Visit(RectTransform& node, const Canvas& canvas, State state, std::vector<UIItem>& items)
{
    GameObject& object = node.gameObject();
    if (!object.activeSelf())
        return;
    // Gathered first and added after the loop, because a group or mask may follow the graphic
    // among the components and still has to affect it.
    std::vector<Graphic*> graphics;
    bool clips = false;
    bool showGraphic = true;
    for (Component* component : object.components()) {
        if (component == &node || !component->IsAlive())
            continue;
        if (auto* graphic = dynamic_cast<Graphic*>(component)) {
            if (graphic->enabled())
                graphics.push_back(graphic);
            continue;
        }
        // A nested canvas that draws on its own gets its own walk, so its whole subtree is left
        // out here, including graphics already gathered from this object.
        if (auto* nested = dynamic_cast<Canvas*>(component);
            nested != nullptr && nested != &canvas && nested->enabled() && nested->DrawsOnItsOwn())
            return;
        if (auto* group = dynamic_cast<CanvasGroup*>(component); group != nullptr && group->enabled()) {
            // Resets what came from groups above before applying this group's own values. The clip
            // rectangle is kept, since it comes from masks.
            if (group->ignoreParentGroups())
                state.alpha = 1, state.blocksRaycasts = true;
            state.alpha *= group->alpha();
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts();
        } else if (auto* mask = dynamic_cast<Mask*>(component); mask != nullptr && mask->enabled()) {
            clips = true;
            showGraphic = mask->showMaskGraphic();
        } else if (auto* rectMask = dynamic_cast<RectMask2D*>(component); rectMask != nullptr && rectMask->enabled()) {
            clips = true;
        }
    }
    // Added before the clip is narrowed, so a mask's own graphic is cut only by the masks above
    // it. Depth is the index in the list, so later items have higher depths.
    for (Graphic* graphic : graphics)
        items.push_back(UIItem {
            graphic, state.alpha, showGraphic, state.blocksRaycasts, state.clip, static_cast<int>(items.size())});
    if (clips) {
        const Rect own = WorldRectOf(node);
        // Nested masks narrow each other; the first one has nothing to intersect with.
        state.clip = state.clip ? Intersect(*state.clip, own) : own;
    }
    for (int i = 0; i < node.childCount(); ++i)
        Visit(*node.GetChild(i), canvas, state, items);
}

std::vector<Canvas*> CanvasWalk::DrawOrder()
{
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::ActiveCanvases())
        if (canvas->DrawsOnItsOwn())
            canvases.push_back(canvas);
    // The stable sort keeps canvases of equal sorting order in the order they were enabled.
    std::stable_sort(canvases.begin(), canvases.end(),
        [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    return canvases;
}

} // namespace engine
