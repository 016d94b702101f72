/*
 * Turns pointer events on the page area into ScrollPage and ClickPage calls on the window, and
 * does nothing while no window is set.
 */
#include "Views/WebViewPageInput.h"

#include "Controllers/Commons/UI/Popup/WebViewPopupWindow.h"
#include "Core/GameObject.h"
#include "Input/PointerEventData.h"
#include "UI/Canvas.h"
#include "UI/RectTransformUtility.h"

namespace game {

float WebViewPageInput::UnitsPerPixel() const
{
    engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // At a scale factor of 2, a drag of 10 pixels scrolls 5 units.
    return canvas ? 1 / canvas->rootCanvas()->scaleFactor() : 1;
}

void WebViewPageInput::OnBeginDrag(engine::PointerEventData&) {}

void WebViewPageInput::OnDrag(engine::PointerEventData& eventData)
{
    if (window)
        window->ScrollPage(eventData.delta.y * UnitsPerPixel());
}

void WebViewPageInput::OnScroll(engine::PointerEventData& eventData)
{
    if (window)
        window->ScrollPage(-eventData.scrollDelta.y * UnitsPerWheelStep);
}

void WebViewPageInput::OnPointerClick(engine::PointerEventData& eventData)
{
    engine::Vector2 local;
    if (!window ||
        !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(transform(), eventData.position, local))
        return;
    const engine::Rect area = transform().rect();
    // Measured from the top left corner downwards: with area.x -100 and yMax 200, local (-40, 150)
    // becomes (60, 50).
    window->ClickPage(local.x - area.x, area.yMax() - local.y);
}

} // namespace game
