/*
 * Requests a visible navigation bar on enabling if the flag is set.
 */
#include "Plugins/NavigationBar.h"

#include "SystemBars.h"

namespace game {

void NavigationBar::OnEnable()
{
    if (ShowNavigationBar)
        platform::SystemBars::SetNavigationBarState(platform::SystemBars::States::Visible);
}

} // namespace game
