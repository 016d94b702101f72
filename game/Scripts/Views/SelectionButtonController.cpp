/*
 * Keeps the enabled, pressed and dragging flags in step with pointer events and repaints the
 * button on each change through ApplyColors. Awake must run first: it enables the button, finds
 * the mark's image and hides the mark. A disabled button ignores pointer down and up.
 */
#include "Views/SelectionButtonController.h"

#include "Framework/GameLog.h"

namespace game {

void SelectionButtonController::Awake()
{
    GameLog::Log(u"AnswerSelectionButton 初期化 :{0}", buttonIndex);
    isEnabled = true;
    // overrideImage is set only here, so the sprite setter has no effect before this has run.
    if (engine::GameObject* mark = overrideImageObject.get()) {
        overrideImage = mark->GetComponent<engine::Image>();
        mark->SetActive(false);
    }
}

void SelectionButtonController::Start() { GameLog::Log(u"AnswerSelectionButton Start :{0}", buttonIndex); }

void SelectionButtonController::changeButtonEnabled(bool flagEnabled)
{
    isEnabled = flagEnabled;
    if (flagEnabled) {
        ApplyNormalColors();
        return;
    }
    // With the drag flag cleared, a later pointer exit returns early and cannot paint normal
    // colours over the disabled ones.
    isPressed = false;
    isDragging = false;
    ApplyColors(disableColor, outlineDisableColor, textDisableColor);
}

// Repaints only: the enabled, pressed and dragging flags stay as they are.
void SelectionButtonController::resetButtonColor() { ApplyNormalColors(); }

void SelectionButtonController::ChangeButtonOverrideImageVisible(bool visible)
{
    if (engine::GameObject* mark = overrideImageObject.get())
        mark->SetActive(visible);
}

void SelectionButtonController::SetButtonOverrideImageSprite(engine::SpritePtr sprite)
{
    if (engine::Image* image = overrideImage.get())
        image->SetSprite(std::move(sprite));
}

void SelectionButtonController::OnPointerDown(engine::PointerEventData& /*eventData*/)
{
    GameLog::Log(u"AnswerSelectionButtonDown:{0}", isEnabled);
    if (!isEnabled)
        return;
    isPressed = true;
    isDragging = true;
    ApplyPressColors();
}

void SelectionButtonController::OnPointeUp(engine::PointerEventData& /*eventData*/)
{
    GameLog::Log(u"AnswerSelectionButtonUp");
    if (!isEnabled)
        return;
    // isDragging stays set, so the exit that follows a release still passes its check and clears
    // the flag.
    isPressed = false;
    ApplyNormalColors();
}

void SelectionButtonController::OnPointerExit(engine::PointerEventData& /*eventData*/)
{
    if (!isDragging)
        return;
    GameLog::Log(u"AnswerSelectionButton PointerExit");
    isPressed = false;
    isDragging = false;
    ApplyNormalColors();
}

void SelectionButtonController::ApplyColors(engine::Color fill, engine::Color outline, engine::Color label)
{
    // The shape decides for the label too: without one, the text keeps its colour.
    engine::Shape* shape = buttonShape.get();
    if (shape == nullptr)
        return;
    shape->SetFillColor(fill);
    shape->SetOutlineColor(outline);
    if (engine::Text* text = buttonText.get())
        text->SetColor(label);
}

} // namespace game
