#pragma once
// A button whose state colour tints the texts and graphics inside its target graphic's object (the
// target graphic itself only with isTargetGraphic), with the colour-tint or the sprite-swap transition;
// SetHighlight swaps its picture for the selected one.
#include "Core/Ref.h"
#include "Sprites/Sprite.h"
#include "UI/Button.h"
#include "UI/Graphic.h"
#include "UI/Text.h"

#include <vector>

namespace game {

class MultiTransitionButton : public engine::Button {
public:
    bool isTexts = true;
    bool isImages = true;
    bool isTargetGraphic = true;
    engine::SpritePtr selectedSprite;

    // Once: remembers the image's picture as the normal one.
    void Initialize();
    void SetHighlight(bool isOn);

    // Every text, and every graphic, in the target graphic's object and its children, found on first use.
    const std::vector<engine::Ref<engine::Text>>& Texts();
    const std::vector<engine::Ref<engine::Graphic>>& Graphics();

protected:
    void Awake() override;
    void Start() override { Initialize(); }
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void Tint(engine::Color color, float duration);

    bool isInitialized = false;
    engine::SpritePtr normalSprite;
    std::vector<engine::Ref<engine::Text>> texts;
    std::vector<engine::Ref<engine::Graphic>> m_graphics;
    bool textsFound = false;
    bool graphicsFound = false;
};

} // namespace game
