/*
 * The clear button works on what is in use: while IsShowCharas() holds it clears the freehand
 * input and keeps the name, otherwise it empties the name.
 */
#include "Controllers/DictationQuestion/NameEntry/NameEntryWindowUIController.h"

#include "Framework/GameLog.h"

namespace game {

void NameEntryWindowUIController::OnClickAllClearButton()
{
    if (IsShowCharas())
        ClearFreeHand();
    else
        SetCurrentName(u"");
}

void NameEntryWindowUIController::SetUserName(const std::u16string& userName)
{
    GameLog::Log(u"SetUserName() userName={0}", userName);
    SetCurrentName(userName);
}

} // namespace game
