/*
 * Changes the text or the visibility of the information line, and does nothing when infoText is
 * not set.
 */
#include "Views/SelectionButtonWithInfoController.h"

#include "Core/GameObject.h"

namespace game {

void SelectionButtonWithInfoController::SetInfoText(const std::u16string& text)
{
    if (engine::Text* info = infoText.get())
        info->SetText(text);
}

void SelectionButtonWithInfoController::SetActiveInfoText(bool enable)
{
    if (engine::Text* info = infoText.get())
        info->gameObject().SetActive(enable);
}

} // namespace game
