#pragma once
// Stored with a screen's layout: when the layout is loaded (enabled) and ShowStatusBar is set,
// the status bar is asked to show beside the content. Unset, it leaves the bar as it is.
#include "Core/Behaviour.h"

namespace game {

class StatusBar : public engine::Behaviour {
public:
    bool ShowStatusBar = false;

protected:
    void OnEnable() override;
};

} // namespace game
