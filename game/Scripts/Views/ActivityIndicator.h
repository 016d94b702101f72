#pragma once
// A handle on the platform's native busy indicator. The desktop has none, so Show and Hide only note
// the request in the log. Nothing in the game calls them.
#include "Core/Behaviour.h"

class ActivityIndicator : public engine::Behaviour {
public:
    // The native indicator's style, chosen in the template.
    int _androidStyle = 0;

    void Show();
    void Hide();
    bool isShown() const { return shown; }

protected:
    void Awake() override;

private:
    engine::Routine ShowRoutine();

    bool shown = false;
};
