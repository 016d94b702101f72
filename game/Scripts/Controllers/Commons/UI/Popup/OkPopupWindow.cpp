/*
 * Passes the OK press to OnOkEvent's listeners, and ignores a label when okButtonText is unset.
 */
#include "Controllers/Commons/UI/Popup/OkPopupWindow.h"

#include "UI/Text.h"

namespace game {

void OkPopupWindow::OnOk() { OnOkEvent.Invoke(); }

void OkPopupWindow::SetOkButtonText(const std::u16string& title)
{
    if (okButtonText)
        okButtonText->SetText(title);
}

} // namespace game
