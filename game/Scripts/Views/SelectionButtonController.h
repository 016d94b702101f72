#pragma once
// An answer-choice button drawn as a 2D shape: fill, outline and label colours follow its state
// (normal, pressed, disabled), and a mark (a cross, a hint sign) can be laid over it. A press lasts
// from pointer down to pointer up or exit; the drag flag, set on pointer down, lasts until the pointer
// leaves the button, and screens also read and write it to follow a drag.
#include "Core/Behaviour.h"
#include "Core/GameObject.h"
#include "Core/Ref.h"
#include "Input/IPointerDownHandler.h"
#include "Input/IPointerExitHandler.h"
#include "Input/IPointerUpHandler.h"
#include "Math/Color.h"
#include "Sprites/Sprite.h"
#include "UI/Image.h"
#include "UI/Shape.h"
#include "UI/Text.h"
#include "Views/Theme/Theme.h"

namespace game {

class SelectionButtonController : public engine::Behaviour,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler,
                                  public engine::IPointerExitHandler {
public:
    // Layout. Without a shape, state changes set no colours.
    int buttonIndex = 0;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::Shape> buttonShape;
    engine::Ref<engine::GameObject> overrideImageObject; // hidden at start
    engine::Color normalColor = Theme::Paper;
    engine::Color pressColor = Theme::PaperShade;
    engine::Color disableColor = Theme::Rule;
    engine::Color outlineNormalColor = Theme::Ink;
    engine::Color outlinePressColor = Theme::Vermilion;
    engine::Color outlineDisableColor = Theme::InkSoft;
    engine::Color textNormalColor = Theme::Ink;
    engine::Color textPressColor = Theme::VermilionDeep;
    engine::Color textDisableColor = Theme::InkSoft;

    // true: accepts presses, normal colours; false: ends press and drag, disabled colours.
    void changeButtonEnabled(bool flagEnabled);
    void resetButtonColor();
    void ChangeButtonOverrideImageVisible(bool visible);
    void SetButtonOverrideImageSprite(engine::SpritePtr sprite);

    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value) { isEnabled = value; }
    bool IsPressed() const { return isPressed; }
    void SetIsPressed(bool value) { isPressed = value; }
    bool IsDragging() const { return isDragging; }
    void SetIsDragging(bool value) { isDragging = value; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) final { OnPointeUp(eventData); }
    virtual void OnPointeUp(engine::PointerEventData& eventData);
    void OnPointerExit(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;

    void ApplyNormalColors() { ApplyColors(normalColor, outlineNormalColor, textNormalColor); }
    void ApplyPressColors() { ApplyColors(pressColor, outlinePressColor, textPressColor); }

    bool isEnabled = false;
    bool isPressed = false;
    bool isDragging = false;

private:
    void ApplyColors(engine::Color fill, engine::Color outline, engine::Color label);

    engine::Ref<engine::Image> overrideImage;
};

} // namespace game
