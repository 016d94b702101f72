/*
 * Writes the title and description of a confirm popup and sets the description's alignment.
 */
#include "Controllers/Commons/UI/Popup/ConfirmPopupWindow.h"

#include "UI/Text.h"

namespace game {

ConfirmPopupWindow::ConfirmPopupWindow() = default;
ConfirmPopupWindow::~ConfirmPopupWindow() = default;

void ConfirmPopupWindow::Initialize() {}

// Both text refs must be assigned before this call, since neither is tested.
void ConfirmPopupWindow::SetText(const std::u16string& titleText, const std::u16string& descriptionText)
{
    title->SetText(titleText);
    description->SetText(descriptionText);
}

void ConfirmPopupWindow::SetDescriptionAlignment(engine::TextAnchor anchor) { description->SetAlignment(anchor); }

} // namespace game
