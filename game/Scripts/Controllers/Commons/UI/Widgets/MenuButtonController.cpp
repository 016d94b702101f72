/*
 * Switches a button between a text face and an icon face, hiding one as it shows the other and
 * setting the button's enabled state each time. SetSubMenu is the exception, replacing only the
 * picture.
 */
#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"

#include "Framework/ValueText.h"
#include "UI/Button.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace game {

void MenuButtonController::Awake() { button = gameObject().GetComponent<engine::Button>(); }

void MenuButtonController::SetText(const std::u16string& text)
{
    // Shown again because an earlier icon face may have hidden it.
    targetText->gameObject().SetActive(true);
    targetText->SetText(text);
    if (targetIconImage)
        targetIconImage->gameObject().SetActive(false);
    // Needed after a lock: SetLockIcon followed by SetNumber(3) leaves a button that can be
    // pressed.
    SetButtonEnabled(true);
}

void MenuButtonController::SetNumber(int number) { SetText(ValueText::Of(number)); }

void MenuButtonController::SetSubMenu()
{
    HideText();
    targetIconImage->SetSprite(subMenuSprite);
}

void MenuButtonController::ShowIcon(const engine::SpritePtr& sprite, bool buttonEnabled)
{
    HideText();
    targetIconImage->gameObject().SetActive(true);
    targetIconImage->SetSprite(sprite);
    SetButtonEnabled(buttonEnabled);
}

void MenuButtonController::HideText()
{
    if (targetText)
        targetText->gameObject().SetActive(false);
}

void MenuButtonController::SetButtonEnabled(bool enabled)
{
    // Until Awake finds a Button, faces still change but there is nothing to enable.
    if (button)
        button->SetEnabled(enabled);
}

} // namespace game
