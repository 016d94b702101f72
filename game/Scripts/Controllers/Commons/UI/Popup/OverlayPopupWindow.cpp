/*
 * Close notifies its listeners before the window's own object is destroyed.
 */
#include "Controllers/Commons/UI/Popup/OverlayPopupWindow.h"

#include "Core/GameObject.h"

namespace game {

void OverlayPopupWindow::Close()
{
    OnCloseEvent.Invoke();
    engine::Destroy(gameObject());
}

} // namespace game
