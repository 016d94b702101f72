/*
 * Requests a visible status bar on enabling if the flag is set.
 */
#include "Plugins/StatusBar.h"

#include "SystemBars.h"

namespace game {

void StatusBar::OnEnable()
{
    if (ShowStatusBar)
        platform::SystemBars::SetStatusBarState(platform::SystemBars::States::Visible);
}

} // namespace game
