/*
 * Writes title and description together; both Refs must be set, as neither is tested.
 */
#include "Controllers/Commons/UI/Popup/SimplePopupWindow.h"

#include "UI/Text.h"

namespace game {

void SimplePopupWindow::SetText(const std::u16string& titleText, const std::u16string& descriptionText)
{
    title->SetText(titleText);
    description->SetText(descriptionText);
}

} // namespace game
