/*
 * Keeps a registry of enabled canvases and works out which canvas each one draws with. OnEnable
 * and OnDisable maintain the registry, and ActiveCanvases reads it in enabling order. Root status
 * is not stored but found by walking up the parents on each call, so reparenting or disabling a
 * canvas above takes effect at once.
 */
#include "UI/Canvas.h"

#include "Core/GameObject.h"
#include "UI/Screen.h"
#include "UI/UISystem.h"

#include <algorithm>

namespace engine {

bool Canvas::isRootCanvas() const
{
    // The walk starts at the parent, so the canvas never finds itself. A disabled canvas above
    // does not count.
    for (RectTransform* node = transform().parent(); node != nullptr; node = node->parent())
        if (Canvas* canvas = node->gameObject().GetComponent<Canvas>(); canvas != nullptr && canvas->enabled())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas()
{
    for (Canvas* canvas = this;;) {
        if (canvas->DrawsOnItsOwn())
            return canvas;
        RectTransform* parent = canvas->transform().parent();
        // Searching from the parent's object guarantees that each round moves up the tree and the
        // loop ends.
        Canvas* next = parent != nullptr ? parent->gameObject().GetComponentInParent<Canvas>() : nullptr;
        if (next == nullptr)
            return canvas;
        canvas = next;
    }
}

void Canvas::FitToScreen()
{
    if (!isRootCanvas())
        return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    RectTransform& rect = transform();
    rect.SetAnchorMin(Vector2(0, 0));
    rect.SetAnchorMax(Vector2(0, 0));
    rect.SetPivot(Vector2(0.5f, 0.5f));
    // The size is divided by the scale that the next line multiplies back. A 1280 by 720 screen at
    // scale 2 gives a 640 by 360 layout that still covers 1280 by 720.
    rect.SetSizeDelta(Vector2(width / scaleFactor_, height / scaleFactor_));
    rect.SetLocalScale(Vector3(scaleFactor_, scaleFactor_, 1));
    rect.SetLocalPosition(Vector3(width / 2, height / 2, 0));
}

std::vector<Canvas*> Canvas::ActiveCanvases()
{
    std::erase_if(registry, [](const Ref<Canvas>& canvas) { return canvas == nullptr; });
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : registry)
        if (canvas->isActiveAndEnabled())
            canvases.push_back(canvas.get());
    return canvases;
}

void Canvas::OnEnable()
{
    UISystem::EnsureInstalled();
    // Removing an existing entry first prevents duplicates and moves a canvas that is enabled
    // again to the end of the order.
    std::erase_if(registry, [this](const Ref<Canvas>& canvas) { return canvas == nullptr || canvas.get() == this; });
    registry.emplace_back(this);
}

void Canvas::OnDisable()
{
    std::erase_if(registry, [this](const Ref<Canvas>& canvas) { return canvas == nullptr || canvas.get() == this; });
}

} // namespace engine
