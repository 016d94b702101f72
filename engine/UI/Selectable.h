#pragma once
// The base of the interactive controls: interactable (also switched off by canvas groups above), and a
// transition that shows the state (normal, highlighted, pressed, selected, disabled) by tinting the
// target graphic or swapping its sprite. Subclasses may replace DoStateTransition.
#include "Core/Behaviour.h"
#include "Core/Ref.h"
#include "Input/EventHandlers.h"
#include "Math/Color.h"
#include "Sprites/Sprite.h"

#include <vector>

namespace engine {

class Graphic;
class Image;

struct ColorBlock {
    Color normalColor {1, 1, 1, 1};
    Color highlightedColor {0.96f, 0.96f, 0.96f, 1};
    Color pressedColor {0.78f, 0.78f, 0.78f, 1};
    Color selectedColor {0.96f, 0.96f, 0.96f, 1};
    Color disabledColor {0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct SpriteState {
    SpritePtr highlightedSprite;
    SpritePtr pressedSprite;
    SpritePtr selectedSprite;
    SpritePtr disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    // The selectable's own flag, whatever the canvas groups above it say.
    bool interactableSelf() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and under canvas groups that allow interaction.
    bool interactableInHierarchy() const;

    Transition transition() const { return transition_; }
    void SetTransition(Transition value) { transition_ = value; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& value) { colors_ = value; }
    const SpriteState& spriteState() const { return spriteState_; }
    void SetSpriteState(SpriteState value) { spriteState_ = std::move(value); }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Brings every enabled selectable's look up to date (canvas groups may have changed); the UI's
    // layout pass calls it once a frame.
    static void RefreshAll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasShownState_ = false;
    SelectionState shownState_ = SelectionState::Normal;
    static inline std::vector<Ref<Selectable>> registry;
};

} // namespace engine
