/*
 * Shows one menu cell's name and tag and passes its press on; a text, badge, button or handler
 * that is not set is skipped.
 */
#include "Controllers/KanjiSubGame/Menu/GameMenuListCellController.h"

#include "Controllers/Commons/UI/Widgets/MenuButtonController.h"
#include "Core/GameObject.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace game {

void GameMenuListCellController::SetMenuText(const std::u16string& text)
{
    if (menuText)
        menuText->SetText(text);
}

void GameMenuListCellController::SetComing(bool coming)
{
    if (comingBadge)
        comingBadge->SetActive(coming);
    // Only ever switches off: SetComing(false) hides the tag but leaves the button's state alone.
    if (coming && menuButtonController && menuButtonController->button)
        menuButtonController->button->SetInteractable(false);
}

void GameMenuListCellController::OnClickButton()
{
    if (OnClickButtonhandler)
        OnClickButtonhandler(*this);
}

} // namespace game
