/*
 * Reports the Cancel press through OnCancelEvent without closing, and ignores a label when
 * cancelButtonText is unset.
 */
#include "Controllers/Commons/UI/Popup/OkCancelPopupWindow.h"

#include "UI/Text.h"

namespace game {

void OkCancelPopupWindow::OnCancel() { OnCancelEvent.Invoke(); }

void OkCancelPopupWindow::SetCancelButtonText(const std::u16string& title)
{
    if (cancelButtonText)
        cancelButtonText->SetText(title);
}

} // namespace game
