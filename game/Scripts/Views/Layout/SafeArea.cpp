/*
 * Turns the safe area's pixel rectangle into anchor fractions of the screen, so the panel covers
 * just that part of a full-screen parent.
 */
#include "Views/Layout/SafeArea.h"

#include "Core/RectTransform.h"
#include "Log/Debug.h"
#include "UI/Screen.h"

#include <string>

namespace game {

void SafeArea::Start()
{
    if (!panel)
        return;
    const engine::Rect area = engine::Screen::safeArea();
    if (area != lastSafeArea)
        ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(engine::Rect area)
{
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // With position and size delta at zero, the anchors alone set the panel's edges.
    panel->SetAnchoredPosition({0, 0});
    panel->SetSizeDelta({0, 0});
    engine::Debug::Log("[SafeArea] " + std::to_string(area.x) + ", " + std::to_string(area.y));
    // On a 2400 pixel high screen, an area from y 60 with height 2280 gives anchors 0.025 and
    // 0.975.
    panel->SetAnchorMin({area.x / width, area.y / height});
    panel->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
    lastSafeArea = area;
}

} // namespace game
