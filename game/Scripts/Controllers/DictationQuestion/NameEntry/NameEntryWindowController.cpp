/*
 * Forwards the popup's calls to the editor it holds, if one is set. OnOk marks the name as decided
 * before the base class handles OK, so the mark is in place whatever that handling leads to.
 */
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowController.h"

namespace game {

void NameEntryWindowController::Initialize()
{
    if (uiController)
        uiController->Initialize();
}

void NameEntryWindowController::OnOk()
{
    if (uiController)
        uiController->MarkDecided();
    OkCancelPopupWindow::OnOk();
}

void NameEntryWindowController::SetUserName(const std::u16string& userName)
{
    if (uiController)
        uiController->SetUserName(userName);
}

std::u16string NameEntryWindowController::GetUserName() const
{
    return uiController ? uiController->CurrentName() : std::u16string();
}

} // namespace game
