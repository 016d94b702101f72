#pragma once
// Stored with a screen's layout: when the layout is loaded (enabled) and ShowNavigationBar is set,
// the navigation bar is asked to show beside the content. Unset, it leaves the bar as it is.
#include "Core/Behaviour.h"

namespace game {

class NavigationBar : public engine::Behaviour {
public:
    bool ShowNavigationBar = false;

protected:
    void OnEnable() override;
};

} // namespace game
