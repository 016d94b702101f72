/*
 * Fades a whole group of graphics to the state's colour, computed once in DoStateTransition and
 * applied to each entry of the list that Graphics caches.
 */
#include "Views/Buttons/MultiImageButton.h"

#include "Core/GameObject.h"
#include "Framework/NotSupportedException.h"
#include "Views/Buttons/ButtonStateColor.h"

namespace game {

const std::vector<engine::Ref<engine::Graphic>>& MultiImageButton::Graphics()
{
    // A call without a target leaves the flag unset, so a later call still searches. After a
    // search the list is fixed: graphics added later, or another target, are not picked up.
    if (!graphicsFound && targetGraphic() != nullptr) {
        for (engine::Graphic* graphic : targetGraphic()->gameObject().GetComponentsInChildren<engine::Graphic>())
            m_graphics.emplace_back(graphic);
        graphicsFound = true;
    }
    return m_graphics;
}

void MultiImageButton::DoStateTransition(SelectionState state, bool instant)
{
    if (targetGraphic() == nullptr || !gameObject().activeInHierarchy())
        return;
    if (transition() != Transition::ColorTint)
        throw NotSupportedException("MultiImageButton supports the colour-tint transition only");
    const engine::Color color = ButtonStateColor(colors(), state);
    const float duration = instant ? 0 : colors().fadeDuration;
    for (const engine::Ref<engine::Graphic>& graphic : Graphics())
        if (graphic)
            graphic->CrossFadeColor(color, duration, true, true);
}

} // namespace game
