/*
 * Fades the cached texts and graphics to one state colour and, for a sprite swap, lets the base
 * button change the sprite as well. The texts and the graphics each have their own list and
 * switch, and both lists are filled by the same search on first use. Highlighting is separate from
 * the states: it sets the image's sprite directly, using the normal sprite stored by Initialize.
 */
#include "Views/Buttons/MultiTransitionButton.h"

#include "Core/GameObject.h"
#include "Framework/NotSupportedException.h"
#include "UI/Image.h"
#include "Views/Buttons/ButtonStateColor.h"

namespace game {

namespace {

template <class T>
void FindInTarget(engine::Graphic* target, std::vector<engine::Ref<T>>& found, bool& done)
{
    // Without a target the search stays open for a later call; once done, the list is not
    // refreshed.
    if (done || target == nullptr)
        return;
    for (T* component : target->gameObject().GetComponentsInChildren<T>())
        found.emplace_back(component);
    done = true;
}

} // namespace

void MultiTransitionButton::Awake()
{
    engine::Button::Awake();
    Initialize();
}

void MultiTransitionButton::Initialize()
{
    // A second run after SetHighlight(true) would store the selected sprite as the normal one.
    if (isInitialized)
        return;
    if (engine::Image* picture = image())
        normalSprite = picture->sprite();
    isInitialized = true;
}

void MultiTransitionButton::SetHighlight(bool isOn)
{
    // Initialize has to run first, since switching the highlight off puts back the sprite it
    // stored.
    if (engine::Image* picture = image())
        picture->SetSprite(isOn ? selectedSprite : normalSprite);
}

const std::vector<engine::Ref<engine::Text>>& MultiTransitionButton::Texts()
{
    FindInTarget(targetGraphic(), texts, textsFound);
    return texts;
}

const std::vector<engine::Ref<engine::Graphic>>& MultiTransitionButton::Graphics()
{
    FindInTarget(targetGraphic(), m_graphics, graphicsFound);
    return m_graphics;
}

void MultiTransitionButton::DoStateTransition(SelectionState state, bool instant)
{
    if (targetGraphic() == nullptr || !gameObject().activeInHierarchy())
        return;
    if (transition() != Transition::ColorTint && transition() != Transition::SpriteSwap)
        throw NotSupportedException("MultiTransitionButton supports the colour-tint and sprite-swap transitions only");
    Tint(ButtonStateColor(colors(), state), instant ? 0 : colors().fadeDuration);
    if (transition() == Transition::SpriteSwap)
        engine::Button::DoStateTransition(state, instant);
}

void MultiTransitionButton::Tint(engine::Color color, float duration)
{
    if (isImages)
        for (const engine::Ref<engine::Graphic>& graphic : Graphics())
            if (graphic && (isTargetGraphic || graphic.get() != targetGraphic()))
                graphic->CrossFadeColor(color, duration, true, true);
    if (isTexts)
        for (const engine::Ref<engine::Text>& text : Texts())
            if (text)
                text->CrossFadeColor(color, duration, true, true);
}

} // namespace game
